#!/usr/bin/env python3
"""Prints the charts a workbook holds as openpyxl reads them back, for the tests to compare:
CHART <worksheet> <kind> <bar direction> title=<0|1>
SERIES values=<range> categories=<range> name=<range>
and the cells of every worksheet after the first, one line a cell:
CELL <worksheet> <ref> <value>"""
import sys

import openpyxl


def main(path):
    workbook = openpyxl.load_workbook(path)
    for sheet in workbook.worksheets:
        for chart in sheet._charts:
            print(f"CHART {sheet.title} {type(chart).__name__} {getattr(chart, 'type', '')} "
                  f"title={int(chart.title is not None)}")
            for series in chart.series:
                reference = series.cat.strRef or series.cat.numRef
                print(f"SERIES values={series.val.numRef.f} categories={reference.f} "
                      f"name={series.tx.strRef.f}")
    for sheet in workbook.worksheets[1:]:
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None:
                    print(f"CELL {sheet.title} {cell.coordinate} {cell.value}")


if __name__ == "__main__":
    main(sys.argv[1])
