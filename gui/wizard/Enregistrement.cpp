/*
 * Builds its title and progress bar in code and drives the bar in two ways. SetProgressValue,
 * callable from any thread, emits a signal that runs OnSetProgressValue in the GUI thread.
 * followProgress instead polls a counter from a timer until stopFollowing. Both paths end in
 * OnSetProgressValue, which skips values the bar already shows.
 */
#include "Enregistrement.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

Enregistrement::Enregistrement(QWidget* parent) : cConfigurationWidget(parent) {
  setObjectName(QStringLiteral("Enregistrement"));
  resize(640, 430);
  setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  setWindowTitle(tr("Form"));
  labelentete = new QLabel(tr("Enregistrement de la configuration "), this);
  labelentete->setObjectName(QStringLiteral("labelentete"));
  labelentete->setFont(QFont(QStringLiteral("DejaVu Sans"), 18, QFont::Bold));
  labelentete->setAlignment(Qt::AlignCenter);
  labelentete->setTextInteractionFlags(Qt::NoTextInteraction);
  labelentete->setGeometry(20, 20, 600, 45);
  enrgprogressBar = new QProgressBar(this);
  enrgprogressBar->setObjectName(QStringLiteral("enrgprogressBar"));
  enrgprogressBar->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  enrgprogressBar->setGeometry(40, 190, 560, 45);
  enrgprogressBar->setValue(0);
  // An automatic connection: an emit from another thread is queued to the page's thread, while an
  // emit from the GUI thread runs at once.
  connect(this, &Enregistrement::OnSetProgressValueSignal, this,
          &Enregistrement::OnSetProgressValue);
  followTimer = new QTimer(this);
  followTimer->setInterval(kFollowMs);
  connect(followTimer, &QTimer::timeout, this,
          [this] { OnSetProgressValue(followed(), followedMaximum); });
}

void Enregistrement::followProgress(std::function<int()> done, int maximum) {
  followed = std::move(done);
  followedMaximum = maximum;
  // The first read is made at once, so the bar does not wait a whole interval.
  OnSetProgressValue(followed(), followedMaximum);
  followTimer->start();
}

void Enregistrement::stopFollowing() {
  // Returning when the timer is not running means followed() is never called before followProgress
  // has set it, and a second stop does nothing.
  if (!followTimer->isActive()) return;
  followTimer->stop();
  OnSetProgressValue(followed(), followedMaximum);
}

void Enregistrement::SetProgressValue(int value, int maximum) {
  emit OnSetProgressValueSignal(value, maximum);
}

void Enregistrement::OnSetProgressValue(int aValue, int aMax) {
  if (enrgprogressBar->maximum() == aMax && enrgprogressBar->value() == aValue) return;
  // The bar repaints itself at once for each new percent, a round trip to the X server
  // each time: with its updates off for the change it is painted once, with the screen's
  // next paint.
  enrgprogressBar->setUpdatesEnabled(false);
  // The maximum must be set before the value, because QProgressBar ignores a value outside its
  // range. For example, 150 against a new maximum of 200 would be dropped while the old maximum
  // was still 100.
  enrgprogressBar->setMaximum(aMax);
  enrgprogressBar->setValue(aValue);
  enrgprogressBar->setUpdatesEnabled(true);
}

void Enregistrement::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  enrgprogressBar->setValue(0);
}

void Enregistrement::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::LanguageChange) return;
  // There is no generated ui here, so the texts are set again by hand.
  setWindowTitle(tr("Form"));
  labelentete->setText(tr("Enregistrement de la configuration "));
}
