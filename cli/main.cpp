#include <cstdio>

int main() {
    std::puts("usage: tembroline-cli COMMAND ...");
    return 0;
}
