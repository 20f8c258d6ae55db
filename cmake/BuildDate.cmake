# Run at every build (cmake -DOUTPUT=<header> -P BuildDate.cmake): writes the header that gives
# the about box the date of the build, "%b %d %Y" in UTC, or the date of SOURCE_DATE_EPOCH when
# that is set, so that a package built twice from the same sources is the same. The header is
# rewritten only when the date changed: a build later the same day compiles nothing for it.
if(NOT OUTPUT)
    message(FATAL_ERROR "BuildDate.cmake: give -DOUTPUT=<header>")
endif()
string(TIMESTAMP date "%b %d %Y" UTC)
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#define ECR_BUILD_DATE \"${date}\"\n")
