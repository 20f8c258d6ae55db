"""Reads ecrreport's csv or jsonl output by its Frictionless Table Schema (ecrreport PROGRAM
--schema), with Python's own csv and json modules, and prints every row as the values the schema
makes of it, one Python literal a line: strings, ints, Decimals, bools, lists of ints, None for a
missing value. Fails on a value its type does not take, a missing value of a required column,
or columns other than the schema's.

usage: read_by_schema.py SCHEMA csv|jsonl FILE
"""
import csv
import decimal
import json
import sys


def fail(message):
    raise SystemExit(f"read_by_schema.py: {message}")


def from_text(field, text, missing):
    """The value of a csv field."""
    if text in missing:
        return None
    kind = field["type"]
    if kind == "string":
        return text
    if kind == "integer":
        return int(text)
    if kind == "number":
        return decimal.Decimal(text)
    if kind == "boolean":
        if text in field["trueValues"]:
            return True
        if text in field["falseValues"]:
            return False
        fail(f"{field['name']}: {text!r} is no boolean")
    if kind == "list":
        return [from_text({"type": field["itemType"]}, item, ()) for item in text.split(field["delimiter"])]
    fail(f"{field['name']}: no type {kind}")


def from_json(field, value, missing):
    """The value of a jsonl member, checked against the field's type."""
    if value is None or value in missing:
        return None
    kinds = {"string": (str,), "integer": (int,), "number": (int, decimal.Decimal),
             "boolean": (bool,), "list": (list,)}
    kind = field["type"]
    if not isinstance(value, kinds[kind]) or (kind in ("integer", "number") and isinstance(value, bool)):
        fail(f"{field['name']}: {value!r} is no {kind}")
    if kind == "number":
        return decimal.Decimal(value)
    if kind == "list":
        return [from_json({"type": field["itemType"]}, item, ()) for item in value]
    return value


def records(kind, path):
    """The rows as (names, values) pairs, values as the format gives them."""
    with open(path, encoding="utf-8", newline="") as f:
        if kind == "csv":
            reader = csv.reader(f, strict=True)
            names = next(reader)
            for record in reader:
                yield names, record
        else:
            for line in f:
                row = json.loads(line, parse_float=decimal.Decimal)
                yield list(row), list(row.values())


def main():
    schema_path, kind, path = sys.argv[1:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    fields = schema["fields"]
    missing = schema.get("missingValues", [""])
    names = [field["name"] for field in fields]
    convert = from_text if kind == "csv" else from_json
    for record_names, values in records(kind, path):
        if record_names != names:
            fail(f"columns {record_names}, the schema's {names}")
        row = []
        for field, value in zip(fields, values):
            typed = convert(field, value, missing)
            if typed is None and field.get("constraints", {}).get("required"):
                fail(f"{field['name']}: missing, but required")
            row.append(typed)
        print(repr(row))


main()
