#pragma once
// A private profile (INI) file with the semantics of the Windows profile calls: sections and keys
// match without regard to case, a missing file or key gives the default, and setting a key keeps
// every other line of the file as it was. The file is read once, when the profile is made; the
// lookups and changes work on that text, and Save writes it back in one go.
#include <optional>
#include <string>
#include <string_view>

namespace ecr {

class IniProfile {
  public:
    // Reads the file at `path`. A missing file is an empty profile; one that cannot be read as a
    // profile (not a plain file, unreadable, larger than 16 MiB) gives every key its default and
    // is never written.
    explicit IniProfile(std::string path);

    const std::string& Path() const { return path_; }

    // The value after "=", blanks around it removed (and one pair of enclosing quotes).
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const;
    // Leading digits of the value as the C library reads them; `fallback` without the key.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    // Sets key=value in the section, adding the section as needed; Save writes it. A value
    // holding CR or LF is refused, as is any change to a profile that could not be read. False
    // when not set.
    bool SetString(std::string_view section, std::string_view key, std::string_view value);
    bool SetInt(std::string_view section, std::string_view key, int value);

    // Writes the profile as it stands now, creating its folders (the file is replaced
    // atomically). False when it is not written.
    bool Save() const;

  private:
    std::string path_;
    std::optional<std::string> text_;  // nothing: no profile that may be written
};

// The profile file of a program: "<program>.INI" in $XDG_CONFIG_HOME, else in ~/.config; on
// Windows in the user's roaming application-data folder, %APPDATA% ("%APPDATA%\Hourgrid.INI"),
// else where the system keeps it.
std::string ProfilePathFor(std::string_view program);

// Where ProfilePathFor looks, in the words of the user's shell:
// "$XDG_CONFIG_HOME/Hourgrid.INI (else ~/.config/Hourgrid.INI)"; on Windows
// "%APPDATA%\Hourgrid.INI".
std::string ProfileLocationText(std::string_view program);

}  // namespace ecr
