#include "wrappedListLines.h"

#include <QListView>
#include <QStyledItemDelegate>

namespace {

class WrappedLineDelegate : public QStyledItemDelegate {
 public:
  WrappedLineDelegate(QListView* list, int slack)
      : QStyledItemDelegate(list), list_(list), slack_(slack) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem line(option);
    // A line is as wide as the viewport less the spacing on both sides.
    line.rect.setWidth(list_->viewport()->width() - 2 * list_->spacing() - slack_);
    return QStyledItemDelegate::sizeHint(line, index);
  }

 private:
  QListView* list_;
  int slack_;
};

}  // namespace

void wrapListLines(QListView* list, int slack) {
  list->setItemDelegate(new WrappedLineDelegate(list, slack));
  list->setResizeMode(QListView::Adjust);
}
