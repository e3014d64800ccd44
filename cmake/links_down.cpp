// The program that shows a library of the framework to link with only the libraries below it.
int main() { return 0; }
