#!/usr/bin/env python3
"""Prints the text cells of a workbook's first worksheet, one a line:
<cell reference> <the cell's text as UTF-8, in hexadecimal>
read from the raw XML of the worksheet and xl/sharedStrings.xml (or the cell's own inline
string). The text is decoded as the file format says: "_xHHHH_" (an x of either case, four
hexadecimal digits) is the character HHHH, read from left to right; a literal "_xHHHH_" is
stored with its first underscore as "_x005F_"."""
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
ESCAPE = re.compile("_[xX]([0-9A-Fa-f]{4})_")


def decoded(stored):
    return ESCAPE.sub(lambda match: chr(int(match.group(1), 16)), stored)


def main(path):
    with zipfile.ZipFile(path) as book:
        strings = []
        if "xl/sharedStrings.xml" in book.namelist():
            table = ElementTree.fromstring(book.read("xl/sharedStrings.xml"))
            for item in table.iter(MAIN + "si"):
                strings.append("".join(t.text or "" for t in item.iter(MAIN + "t")))
        sheet = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
    for cell in sheet.iter(MAIN + "c"):
        if cell.get("t") == "s":
            stored = strings[int(cell.find(MAIN + "v").text)]
        elif cell.get("t") == "inlineStr":
            stored = "".join(t.text or "" for t in cell.find(MAIN + "is").iter(MAIN + "t"))
        else:
            continue
        text = decoded(stored)
        print(cell.get("r"), text.encode("utf-8", "surrogatepass").hex())


if __name__ == "__main__":
    main(sys.argv[1])
