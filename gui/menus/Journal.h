// The event journal as a list: the last 1000 lines of "/home/ORV/journal.log", one entry
// per line, the event code replaced by its readable name, an alarm named by its cause where
// one code has several, a failed install or flash said in the page's language with what
// comes next (the device's next try, or what a technician can do once it gave up). The page
// only reads the file, which the core appends; half a second after it is shown it reads it
// in a thread of its own, under a notice, and fills itself with the answer.
#pragma once

#include <QStringList>
#include <memory>

#include "cConfigurationWidget.h"

class QTimer;

namespace Ui {
class Journal;
}

class Journal : public cConfigurationWidget {
  Q_OBJECT

 public:
  static constexpr int kShownLines = 1000;
  static constexpr int kFillDelayMs = 500;
  static constexpr int kLayoutBatch = 100;
  static constexpr int kLayoutWatchMs = 10;

  explicit Journal(QWidget* parent = nullptr);
  ~Journal() override;

  // Readable name of an event code ("Event<code>" for a code without a name).
  QString GetLogString(int code);

  // The entry a journal line shows in the current language; empty for a line of fewer
  // than three fields, which is not shown. Safe in any thread.
  static QString entryOf(const QString& line);

 signals:
  void esc_Journal();

 public slots:
  // (Re)fills the list from the journal file, read in a thread of its own.
  void OnTimerShow();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private slots:
  void on_Esc_clicked();

 private:
  void fill(const QStringList& entries);
  // Once every entry is placed: the list at its end, the notice gone; until then, looked at
  // again by the layout watch.
  void showEndOnceLaidOut();

  std::unique_ptr<Ui::Journal> ui;
  QTimer* fillTimer;
  QTimer* layoutWatch;
  // Counts the reads: an answer that a later read overtook is dropped.
  int reads = 0;
};
