#pragma once
// Room for the bytes of one row, written through a pointer and then appended to the output in
// one piece: a string that grows a byte at a time checks its room at every byte.
#include <cstddef>
#include <string>

namespace ecr {

class RowRoom {
  public:
    // The start of room for at least `bytes` bytes; what was written there before is gone.
    char* Make(std::size_t bytes) {
        if (room_.size() < bytes) {
            room_.resize(bytes);
        }
        return room_.data();
    }
    // Appends what was written from the room's start up to `end` to `out`.
    void AppendTo(std::string& out, const char* end) const {
        out.append(room_.data(), static_cast<std::size_t>(end - room_.data()));
    }

  private:
    std::string room_;
};

// Appends to `out` what `write(to)` writes at `to`, room for `bytes` bytes, and returns the end
// of; the room stays from call to call.
template <typename Write>
void AppendWritten(std::string& out, std::size_t bytes, Write write) {
    thread_local RowRoom room;
    room.AppendTo(out, write(room.Make(bytes)));
}

}  // namespace ecr
