/*
 * Each configuration page fills the screen when shown and hides the pointer; on hiding it asks for
 * a five-minute inactivity timeout, and frameWidget finds its outermost configuration ancestor.
 */
#include "cConfigurationWidget.h"

#include <QCursor>
#include <QHideEvent>
#include <QShowEvent>

namespace {
// Leaving a page gives whoever is shown next five minutes before the window locks again.
constexpr int kLeavePageTimeoutMs = 300000;
}  // namespace

cConfigurationWidget::cConfigurationWidget(QWidget* parent) : QWidget(parent) {
  setCursor(QCursor(Qt::BlankCursor));
}

cConfigurationWidget::~cConfigurationWidget() = default;

QWidget* cConfigurationWidget::frameWidget() {
  QWidget* frame = this;
  // Later matches overwrite earlier ones, so the outermost ancestor wins; with none, the page
  // itself is returned.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (qobject_cast<cConfigurationWidget*>(w)) frame = w;
  return frame;
}

void cConfigurationWidget::showEvent(QShowEvent* e) {
  showFullScreen();
  QWidget::showEvent(e);
}

void cConfigurationWidget::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  emit OnReloadConfTimerSignal(kLeavePageTimeoutMs);
}

void cConfigurationWidget::OnReloadTimer(int aTimeout) { emit OnReloadConfTimerSignal(aTimeout); }
