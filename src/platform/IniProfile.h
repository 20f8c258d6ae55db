#pragma once
// A private profile (INI) file with the semantics of the Windows profile calls: sections and keys
// match without regard to case, a missing file or key gives the default, and writing one key
// keeps every other line of the file as it was.
#include <string>
#include <string_view>

namespace ecr {

class IniProfile {
  public:
    explicit IniProfile(std::string path);

    const std::string& Path() const { return path_; }

    // The value after "=", blanks around it removed (and one pair of enclosing quotes).
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const;
    // Leading digits of the value as the C library reads them; `fallback` without the key.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    // Writes key=value into the section, creating file and section as needed (the file is
    // replaced atomically). A value holding CR or LF is refused. False when not written.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

  private:
    std::string path_;
};

// The profile file of a program: "<program>.INI" in $XDG_CONFIG_HOME, else in ~/.config.
std::string ProfilePathFor(std::string_view program);

}  // namespace ecr
