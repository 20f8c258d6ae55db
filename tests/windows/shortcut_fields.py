"""Prints what a Windows shortcut (.lnk) starts and shows, one field a line: the target's path, its
arguments, the folder it starts in, the icon (file and index) and the description.

Usage: shortcut_fields.py FILE.lnk
"""
import struct
import sys

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The strings that follow the link info, in the order they are stored, each with its flag.
STRINGS = [(0x04, "description"), (0x08, "relative path"), (0x10, "working folder"),
           (0x20, "arguments"), (0x40, "icon")]


def fields(data):
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError("not a shortcut")
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    offset = 0x4C
    if flags & HAS_TARGET_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    found = {}
    if flags & HAS_LINK_INFO:
        info_size, _, _, _, base_path_offset = struct.unpack_from("<5I", data, offset)
        base_path = data[offset + base_path_offset:data.index(b"\0", offset + base_path_offset)]
        found["target"] = base_path.decode("cp1252")
        offset += info_size
    for flag, name in STRINGS:
        if flags & flag:
            count, = struct.unpack_from("<H", data, offset)
            offset += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[offset:offset + count * width]
            found[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            offset += count * width
    if "icon" in found:
        found["icon"] += f",{icon_index}"
    return found


def main():
    with open(sys.argv[1], "rb") as link:
        found = fields(link.read())
    for name in ["target", "arguments", "working folder", "icon", "description"]:
        print(f"{name}: {found.get(name, '')}")


if __name__ == "__main__":
    main()
