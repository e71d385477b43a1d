#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <cstdint>
#include <functional>

#include "desktop/mirrors/mirrors.h"
#include "desktop/report_painter.h"
#include "platform/bands/report_preview.h"

namespace kvelbor::desktop {

namespace {

// The scrolled content: the preview's background with the current page on
// it, where the preview's layout puts it.
class PreviewContent : public QWidget {
 public:
  explicit PreviewContent(const platform::ReportPreview& preview) : preview_(&preview) {}
  void detach() { preview_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!preview_) return;
    const platform::ReportPage* page = preview_->currentPage();
    if (!page || page->width <= 0) return;
    const platform::ReportPreview::Layout l = preview_->layout();
    const QRect paper(l.pageLeft, l.pageTop, l.pageWidth, l.pageHeight);
    QPainter painter(this);
    painter.fillRect(paper.translated(3, 3), Qt::darkGray);  // a shadow under the paper
    paintReportPage(painter, *page, paper.topLeft(), l.pageWidth / page->width, QRectF(event->rect()));
    painter.setPen(Qt::black);
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
  }

 private:
  const platform::ReportPreview* preview_;
};

// A scroll area that reports its resizes.
class PreviewArea : public QScrollArea {
 public:
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (onResize) onResize();
  }
};

// The preview control: a scroll area showing the current page at the zoom
// the control computes. The visible area it really has goes back to the
// control (the fit zooms follow it), and so does the user's scrolling; no
// handler runs for either.
class ReportPreviewMirror : public ControlMirror {
 public:
  ReportPreviewMirror(FormWindow& window, platform::ReportPreview& preview)
      : ControlMirror(window, preview), preview_(preview) {
    area_ = new PreviewArea;
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setWidgetResizable(false);
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content_ = new PreviewContent(preview);
    content_->setAutoFillBackground(true);
    area_->setWidget(content_);
    area_->verticalScrollBar()->setSingleStep(platform::ReportPreview::kScrollStep);
    area_->onResize = [this] { sync(); };
    for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()})
      QObject::connect(bar, &QScrollBar::valueChanged, area_, [this] {
        if (retired() || syncing_) return;
        preview_.scrollTo(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
      });
    setWidget(area_);
  }

 protected:
  void onRetire() override {
    content_->detach();
    area_->onResize = nullptr;
  }
  void refreshContent() override {
    applyIfChanged(background_, preview_.color(), [&](platform::Color color) {
      for (QWidget* w : {static_cast<QWidget*>(area_->viewport()), static_cast<QWidget*>(content_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, qtColor(color));
        w->setPalette(p);
      }
    });
    sync();
  }

 private:
  // Tells the control the area it has, then lays the content out and
  // scrolls as the control says.
  void sync() {
    if (retired() || syncing_) return;
    syncing_ = true;
    const QSize room = area_->maximumViewportSize();
    const int extent = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    preview_.setViewport(room.width(), room.height(), extent);
    const platform::ReportPreview::Layout l = preview_.layout();
    content_->resize(l.contentWidth, l.contentHeight);
    // The scroll area moves its content as its bars change; only the
    // report back to the control waits while the control is the one that
    // scrolls (syncing_).
    area_->horizontalScrollBar()->setValue(preview_.scrollX());
    area_->verticalScrollBar()->setValue(preview_.scrollY());
    // A refresh runs after every handler and tick: the page is painted anew
    // only when other pages or another page show, or where it shows changed.
    applyIfChanged(shown_, Shown{preview_.pagesReplaced(), preview_.pageNumber(), l},
                   [&](const Shown&) { content_->update(); });
    syncing_ = false;
  }

  // What the content shows: the pages, the page of them and where it lies.
  struct Shown {
    std::uint64_t pages = 0;
    int page = 0;
    platform::ReportPreview::Layout layout;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  platform::ReportPreview& preview_;
  PreviewArea* area_;
  PreviewContent* content_;
  std::optional<platform::Color> background_;
  std::optional<Shown> shown_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<ControlMirror> makeReportPreviewMirror(FormWindow& window, platform::ReportPreview& preview) {
  return std::make_unique<ReportPreviewMirror>(window, preview);
}

}  // namespace kvelbor::desktop
