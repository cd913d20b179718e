// The lower library's one function.
int LowValue() { return 7; }
