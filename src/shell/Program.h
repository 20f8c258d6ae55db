#pragma once
// The four programs of the suite. Not to be confused with the register's program files (".pgm")
// or the register's own software.
namespace ecr {

enum class Program { Hourgrid, Shelfcount, Tapescope, Keytrail };

}  // namespace ecr
