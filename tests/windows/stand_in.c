/* Stands in for a program of the suite where the Windows package is tested: a Windows program
   with an icon that says which program it is, and the arguments it was given. */
#include <stdio.h>

int main(int argc, char** argv) {
    printf("%s", PROGRAM);
    for (int i = 1; i < argc; ++i) {
        printf(" [%s]", argv[i]);
    }
    printf("\n");
    return 0;
}
