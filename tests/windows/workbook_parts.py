"""Prints every part of a workbook, in name order, for a byte comparison of two workbooks: the
zip's own dates and the document's creation time (docProps/core.xml), which tell only when each
was written, are left out."""
import re
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as workbook:
    for name in sorted(workbook.namelist()):
        part = workbook.read(name)
        if name == "docProps/core.xml":
            part = re.sub(rb"(<dcterms:(created|modified)[^>]*>)[^<]*", rb"\1", part)
        sys.stdout.buffer.write(b"== " + name.encode() + b"\n" + part + b"\n")
