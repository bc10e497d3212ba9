// Wizard page 16, the last: a title and a progress bar that follows the finish, which
// writes the changed settings back in a thread of its own.
#pragma once

#include <functional>

#include "cConfigurationWidget.h"

class QLabel;
class QProgressBar;
class QTimer;

class Enregistrement : public cConfigurationWidget {
  Q_OBJECT

public:
  explicit Enregistrement(QWidget* parent);

  // Any thread may report; the bar is set in the GUI thread, its maximum first.
  void SetProgressValue(int value, int maximum);

  // The bar follows work that runs in another thread: `done()` of `maximum`, read on the
  // screen's thread every kFollowMs until stopFollowing(), which reads it a last time.
  // `done` must be safe to call from the screen's thread while the work runs (an atomic).
  void followProgress(std::function<int()> done, int maximum);
  void stopFollowing();
  static constexpr int kFollowMs = 40;

signals:
  void OnSetProgressValueSignal(int aValue, int aMax);

private slots:
  void OnSetProgressValue(int aValue, int aMax);

protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  QLabel* labelentete;
  QProgressBar* enrgprogressBar;
  QTimer* followTimer;
  std::function<int()> followed;
  int followedMaximum = 0;
};
