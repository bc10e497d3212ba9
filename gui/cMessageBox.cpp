/*
 * Shows a modal Qt message box, built without a parent and in the given font, that can close
 * itself after a set time. The static helpers critical, information and warning only choose the
 * icon and pass everything to runWithTimeout. It builds the box on its own stack, arms a
 * single-shot timer when timeoutMs is positive, and runs the box's event loop until a button or
 * the timer ends it.
 */
#include "cMessageBox.h"

#include <QTimer>

#include "orvPlatform.h"

cMessageBox::cMessageBox(Icon icon, const QString& title, const QString& text,
                         StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags) {}

void cMessageBox::critical(const QString& title, const QString& text, StandardButtons buttons,
                           int timeoutMs, TimeoutAction action, const QFont& font) {
  runWithTimeout(Critical, title, text, buttons, timeoutMs, action, font);
}

void cMessageBox::information(const QString& title, const QString& text,
                              StandardButtons buttons, int timeoutMs, TimeoutAction action,
                              const QFont& font) {
  runWithTimeout(Information, title, text, buttons, timeoutMs, action, font);
}

void cMessageBox::warning(const QString& title, const QString& text, StandardButtons buttons,
                          int timeoutMs, TimeoutAction action, const QFont& font) {
  runWithTimeout(Warning, title, text, buttons, timeoutMs, action, font);
}

void cMessageBox::runWithTimeout(Icon icon, const QString& title, const QString& text,
                                 StandardButtons buttons, int timeoutMs, TimeoutAction action,
                                 const QFont& font) {
  cMessageBox box(icon, title, text, buttons, nullptr,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  box.setFont(font);
  if (timeoutMs > 0) {
    // A child of the box, so that it goes with the box whatever ends the dialog.
    auto* timer = new QTimer(&box);
    timer->setSingleShot(true);
    // The interval is whatever orv::waitLengthMs returns for timeoutMs, cast to the int that
    // setInterval takes.
    timer->setInterval(static_cast<int>(orv::waitLengthMs(timeoutMs)));
    // The lambda holds the box by reference. The timer is the box's child and goes with it, so the
    // slot cannot fire after the box is gone.
    QObject::connect(timer, &QTimer::timeout, &box, [&box, action]() {
      switch (action) {
        case TimeoutAccept: box.accept(); break;
        case TimeoutReject: box.reject(); break;
        // Any other action, TimeoutClose among them, closes the box instead of accepting or
        // rejecting it.
        default: box.close(); break;
      }
    });
    timer->start();
  }
  box.exec();
}
