// The program that shows a library to link with only the libraries below it.
int main() { return 0; }
