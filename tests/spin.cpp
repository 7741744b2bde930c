// A program that spins without end, for the tests of the CPU cap.
int main() {
  for (volatile bool spinning = true; spinning;) {
  }
}
