#include "app/startup/main_entry.h"

int main(int argc, char* argv[]) { return quenlark::Main(argc, argv); }
