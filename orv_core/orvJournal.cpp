/*
 * Passes journal lines to one atomically stored writer hook, dropping them while none is set, and
 * formats a line as semicolon-ended fields.
 */
#include "orvJournal.h"

#include <atomic>

#include "orvSafeText.h"

namespace {
// Installed in the GUI thread at start, called from the worker threads.
std::atomic<JournalWriter> writerHook{nullptr};
}  // namespace

void setJournalWriter(JournalWriter writer) { writerHook.store(writer); }

void writeJournal(int event, const char* a, const char* b, const char* c) {
  if (JournalWriter writer = writerHook.load()) writer(event, a, b, c);
}

std::string journalLine(const std::string& stamp, int event, const char* a, const char* b,
                        const char* c) {
  std::string line = stamp + ';' + std::to_string(event) + ';';
  // A null text gives an empty field, so every line has five fields, each ended by ";".
  for (const char* text : {a, b, c}) line += printableField(text ? text : "") + ';';
  return line;
}
