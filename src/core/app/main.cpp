// Returns 0 at once, as main does without a return statement.
int main() {}
