// Uses the lower library, which it declares.
int LowValue();
int HighValue() { return LowValue() + 1; }
