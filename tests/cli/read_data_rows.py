"""Reads ecrreport's csv or jsonl output with Python's own readers and prints, for every row,
the fields of the columns named, separated by "|": texts with a line feed written as "\\n",
numbers as the decimal the reader parsed (never through a float), flags as true/false, a json
null as an empty field (as csv gives it), number lists as numbers separated by blanks. The first line is the column names
in the order the output gives them.

usage: read_data_rows.py csv|jsonl FILE COLUMN...
"""
import csv
import decimal
import json
import sys


def shown(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, list):
        return " ".join(shown(v) for v in value)
    return str(value).replace("\n", "\\n")


def rows(kind, path):
    with open(path, encoding="utf-8", newline="") as f:
        if kind == "csv":
            reader = csv.reader(f, strict=True)
            names = next(reader)
            yield names
            for record in reader:
                if len(record) != len(names):
                    raise SystemExit(f"record of {len(record)} fields: {record}")
                yield dict(zip(names, record))
        else:
            names = None
            for line in f:
                row = json.loads(line, parse_float=decimal.Decimal)
                if names is None:
                    names = list(row)
                    yield names
                yield row


def main():
    kind, path, columns = sys.argv[1], sys.argv[2], sys.argv[3:]
    it = rows(kind, path)
    print(",".join(next(it, [])))
    for row in it:
        print("|".join(shown(row[c]) for c in columns))


main()
