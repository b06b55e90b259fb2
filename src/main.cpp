/*
 * Prints the game's title to standard output and exits with success.
 */
#include <cstdio>

int main(int, char**) {
    std::puts("Tuvo Dress Up");
    return 0;
}
