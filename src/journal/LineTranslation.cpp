#include "journal/LineTranslation.h"

namespace ecr::journal {

bool TranslateJournalText(char* text, std::size_t length) {
    bool heldDoubleWidth = false;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0x14) {
            text[i] = ' ';
            heldDoubleWidth = true;
        } else if (byte == 0xAC) {
            text[i] = static_cast<char>(0x80);
        }
    }
    return heldDoubleWidth;
}

}  // namespace ecr::journal
