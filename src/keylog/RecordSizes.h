#pragma once
// The record sizes of the program files that name the keys, from the register file list
// "1000.dat".
namespace ecr::keylog {

struct RecordSizes {
    int funcKeyRecordSize = 0;  // file 2, "funckey.pgm"
    int nluRecordSize = 0;      // file 18, "nlu.pgm"
    int rkbdNluRecordSize = 0;  // file 19, "RKBDNLU.pgm"
    int pluRecordSize = 0;      // file 83, "plu.pgm"
};

// Reads "1000.dat" in the current folder: a later entry for file 2, 18 or 19 replaces an earlier
// one; the first entry for file 83 ends the reading. A size the list does not give stays 0, all
// four when it cannot be opened.
RecordSizes ReadRecordSizes();

}  // namespace ecr::keylog
