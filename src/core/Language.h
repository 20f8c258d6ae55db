#pragma once
// The user-interface language: 0-11, the row of every per-language table. Rows: 0 English,
// 1 Spanish, 2 Dutch, 3 English ("CHECK"), 4 English, 5 Portuguese, 6 Spanish (second variant),
// 7 English, 8 German, 9 Danish, 10 Swedish, 11 Finnish.

namespace ecr {

inline constexpr int kLanguageCount = 12;

// An index outside 0-11 is taken as 0.
constexpr int LanguageRow(int languageIndex) {
    return languageIndex >= 0 && languageIndex < kLanguageCount ? languageIndex : 0;
}

}  // namespace ecr
