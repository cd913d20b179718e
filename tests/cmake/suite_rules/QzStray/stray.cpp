// Uses the lower library without declaring it.
int LowValue();
int StrayValue() { return LowValue() + 2; }
