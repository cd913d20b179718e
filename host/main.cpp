#include <cstdio>
int main() { std::puts("cadhost"); return 0; }
