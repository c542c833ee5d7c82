#pragma once
// The print preview: one recorded page at a time, paged and zoomed, from which the shown page or
// the whole document is printed, the whole document saved as PDF, or the shown page copied to
// the clipboard or saved as a picture. While a job prints, the window repaints but takes no
// input and cannot be closed, so nothing frees or reuses the engine under the running job.

#include <QDialog>

#include <functional>

#include "print/engine/preview_zoom.h"
#include "print/engine/ry_printer.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;

namespace print {

class PreviewPageArea;

class TRyPreviewFrm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kHelpTopic = 1450;
    // The window's results: the whole document printed from it, or closed without that.
    static constexpr int kPrinted = 1;
    static constexpr int kClosed = 2;

    // Receives the platform's text of a printer error, or the text of a PDF that could not be
    // written; the program shows it through its error handler.
    using ErrorReporter = std::function<void(const QString& error)>;
    // Asks for a file name; empty for none.
    using FileChooser = std::function<QString(QWidget* parent, const QString& filter,
                                              const QString& defaultSuffix)>;

    // Finishes the document, shows it maximised and modal, and returns kPrinted or kClosed.
    static int preview(TRyPrinter& engine, ContentExtent extent, ErrorReporter reportError,
                       QWidget* parent = nullptr);

    TRyPreviewFrm(TRyPrinter& engine, ContentExtent extent, ErrorReporter reportError,
                  QWidget* parent = nullptr);

    int shownPage() const { return shown_; }
    QRect pageArea() const;
    // Shows page `page` when it exists.
    void showPreviewPage(int page);
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  public slots:
    void FirstBtnClick();
    void PriorBtnClick();
    void NextBtnClick();
    void LastBtnClick();
    void Button7Click();       // whole page
    void Button2Click();       // page width
    void SpeedButton1Click();  // zoom in
    void SpeedButton2Click();  // zoom out
    void ClipButtonClick();
    void ZapiszBClick();
    void Print1ButClick();
    void PrintBtnClick();
    void PdfButtonClick();
    void ZamknijClick();
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QToolButton* addButton(const char* name, const QString& caption, const QString& hint,
                           void (TRyPreviewFrm::*handler)());
    void place(const PageAreaPlacement& placement);
    QSize scrollBoxSize() const;
    OutputResult printPages(int page);
    QImage pagePicture() const;
    void paintPage(QPainter& painter, QSize area) const;

    friend class PreviewPageArea;

    TRyPrinter& engine_;
    ContentExtent extent_;
    ErrorReporter reportError_;
    FileChooser chooseFile_;
    int shown_ = 1;

    QWidget* toolBar_ = nullptr;
    QLabel* stronaLabel_ = nullptr;
    QToolButton* firstBtn_ = nullptr;
    QToolButton* priorBtn_ = nullptr;
    QToolButton* nextBtn_ = nullptr;
    QToolButton* lastBtn_ = nullptr;
    QScrollArea* sb_ = nullptr;
    QWidget* sheet_ = nullptr;
    PreviewPageArea* paintBox_ = nullptr;
    QWidget* bottomPanel_ = nullptr;
};

}  // namespace print
