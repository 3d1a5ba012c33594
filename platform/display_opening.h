#pragma once
// While it lives (around the making of the application), a display that cannot be opened ends
// the program with a message in its own words and status 1, where Qt would abort.

class DisplayOpening {
  public:
    // program: the name that begins the message ("Lunvex").
    explicit DisplayOpening(const char* program);
    ~DisplayOpening();

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};
