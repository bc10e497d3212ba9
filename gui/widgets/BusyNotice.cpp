#include "BusyNotice.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A finger-sized button on a 640x480 panel.
constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 64;
}  // namespace

BusyNotice::BusyNotice(QWidget* page, const QString& name, const QString& textName) : QLabel(page) {
  setObjectName(name);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_NoMousePropagation);
  setStyleSheet(QStringLiteral("QLabel#%1 { background-color: rgba(0, 0, 0, 170); }").arg(name));
  text_ = new QLabel(this);
  text_->setObjectName(textName);
  text_->setAlignment(Qt::AlignCenter);
  text_->setWordWrap(true);
  // Bold 22-pixel text, read at arm's length.
  text_->setStyleSheet(
      QStringLiteral("QLabel { background-color: white; color: black; border: 2px solid black; "
                     "font: bold 22px; padding: 10px; }"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(60, 0, 60, 0);
  layout_->setSpacing(20);
  layout_->addStretch();
  layout_->addWidget(text_);
  layout_->addStretch();
  page->installEventFilter(this);
  hide();
}

void BusyNotice::showText(const QString& text) {
  text_->setText(text);
  setGeometry(parentWidget()->rect());
  raise();
  show();
  setFocus();
}

QPushButton* BusyNotice::button(const QString& name) {
  if (button_) return button_;
  button_ = new QPushButton(this);
  button_->setObjectName(name);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setMinimumSize(kButtonWidth, kButtonHeight);
  button_->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #e6e6e6; color: black; border: 2px solid black; "
      "border-radius: 6px; font: bold 22px; padding: 0px 30px; }"
      "QPushButton:pressed { background-color: #c0c0c0; }"));
  // Below the text, above the lower stretch.
  layout_->insertWidget(2, button_, 0, Qt::AlignHCenter);
  return button_;
}

BusyNotice* BusyNotice::showOver(QWidget* page, const QString& text) {
  auto* notice =
      page->findChild<BusyNotice*>(QStringLiteral("busyNotice"), Qt::FindDirectChildrenOnly);
  if (notice == nullptr)
    notice = new BusyNotice(page, QStringLiteral("busyNotice"), QStringLiteral("busyNoticeText"));
  notice->showText(text);
  return notice;
}

void BusyNotice::hideOver(QWidget* page) {
  auto* notice =
      page->findChild<BusyNotice*>(QStringLiteral("busyNotice"), Qt::FindDirectChildrenOnly);
  if (notice) notice->hide();
}

bool BusyNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QLabel::eventFilter(watched, event);
}

// Taken here, so that they reach neither the page under the notice nor its parent.
void BusyNotice::mousePressEvent(QMouseEvent* event) { event->accept(); }
void BusyNotice::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void BusyNotice::keyPressEvent(QKeyEvent* event) { event->accept(); }
