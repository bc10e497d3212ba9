// A notice over a page while work it started runs in another thread (a module exchange, a
// slow command): the page darkened, a text in a plain box at its middle. It covers the
// page whole, follows its size and takes the taps and keys, so that nothing on the page is
// acted on meanwhile; the page hides it when the result comes back.
#pragma once

#include <QLabel>

class QPushButton;
class QVBoxLayout;

class BusyNotice : public QLabel {
  Q_OBJECT

 public:
  // Over `page` (its parent), named `name`, its text label `textName`, as the screen dump
  // lists them.
  BusyNotice(QWidget* page, const QString& name, const QString& textName);

  // Shows the notice with `text` over the whole page and takes the keyboard.
  void showText(const QString& text);

  // A button below the text, a finger wide and high, named `name` as the screen dump lists
  // it: the one thing on the page a tap reaches while the notice shows (e.g. to give up a
  // wait). Made on the first call, the same one returned after.
  QPushButton* button(const QString& name);

  // The page's own notice ("busyNotice", its text "busyNoticeText"), made on first use,
  // shown with `text`; and hidden again.
  static BusyNotice* showOver(QWidget* page, const QString& text);
  static void hideOver(QWidget* page);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* text_;
  QVBoxLayout* layout_;
  QPushButton* button_ = nullptr;
};
