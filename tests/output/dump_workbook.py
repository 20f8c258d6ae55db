#!/usr/bin/env python3
"""Prints what a workbook holds, one line a cell, for the tests to compare:
CELL <ref> <s|n> <value> format=<number format> bold=<0|1> bottom=<border style or none>
WIDTH <column letter> <width>"""
import sys

import openpyxl


def main(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and cell.border.bottom.style is None:
                continue
            kind = "n" if isinstance(cell.value, (int, float)) else "s"
            value = "" if cell.value is None else cell.value
            print(f"CELL {cell.coordinate} {kind} {value} format={cell.number_format} "
                  f"bold={int(bool(cell.font.b))} bottom={cell.border.bottom.style or 'none'}")
    for letter, dimension in sorted(sheet.column_dimensions.items()):
        if dimension.customWidth:
            print(f"WIDTH {letter} {dimension.width:g}")


if __name__ == "__main__":
    main(sys.argv[1])
