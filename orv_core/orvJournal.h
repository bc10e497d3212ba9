// The event journal belongs to the core's file service, above the libraries of the bus
// and the processing: a part below it writes its journal lines through this hook, which
// the core installs once its file service runs. Without a writer (the tools, most tests)
// a line goes nowhere: the caller's console trace is what is left of it.
#pragma once

#include <string>

// Journal event code of an error line (the journal's LOG_ERROR).
constexpr int kJournalLogError = 201;
// Journal event code of an information line (a hold of the pass, a module's settings).
constexpr int kJournalInfo = 200;

// Writes one journal line: event code, old value, new value, origin (null gives an empty
// field), as ORV_fileManip::write_logfile does.
using JournalWriter = void (*)(int event, const char* a, const char* b, const char* c);

void setJournalWriter(JournalWriter writer);
// The installed writer's line; nothing without one.
void writeJournal(int event, const char* a, const char* b, const char* c);

// A journal line without its line end: the time stamp ("%d/%m/%Y;%H:%M:%S"), the event code,
// then the three texts, each ended by ";". Each text is made one bounded field of printable
// text first (printableField: ";" as ",", control characters as blanks, 200 bytes at most),
// so that no text, whoever wrote it, adds a line or a field to the journal.
std::string journalLine(const std::string& stamp, int event, const char* a, const char* b,
                        const char* c);
