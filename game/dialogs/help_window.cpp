/*
 * Sets a page view under three buttons and keeps the window's size tied to the zoom and the
 * screen. ShowTopic tests the file, then loads it or writes a problem page into the same view, and
 * afterwards sizes, places and shows the window. Unbounded is the size wanted at the present zoom
 * and Fitted what the screen allows of it; resizeEvent compares the two kinds of size to recognise
 * a resize that FitScreen did not make.
 */
#include "game/dialogs/help_window.h"

#include "game/dialogs/help_browser.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

QString HelpFileName(const QString& language) {
    if (language == InterfaceLanguage::Source)
        return QStringLiteral("LUNVEX.HTM");
    // Another language's document bears its two letters: LUNVEXIT.HTM for ITA.
    const QLocale locale = InterfaceLanguage::LocaleOf(language);
    // The C locale stands for a name that is no language, which gives an empty file name.
    if (locale == QLocale::c())
        return {};
    return QStringLiteral("LUNVEX%1.HTM").arg(locale.bcp47Name().left(2).toUpper());
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    // Must be set before FitScreen, which starts from it.
    Unbounded = Zoomed(this, QSize(540, 520));
    FitScreen();

    BT_Contents = new QPushButton(this);
    BT_Back = new QPushButton(this);
    BT_Forward = new QPushButton(this);
    // Needs the three buttons, but runs before Browser exists; that is why Browser starts as null
    // and Retranslate tests it.
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    Browser = new HelpBrowser(this);
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    BT_Back->setEnabled(false);
    BT_Forward->setEnabled(false);
    BT_Contents->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Zoomed(this, 6));
    buttons->addWidget(BT_Contents);
    buttons->addWidget(BT_Back);
    buttons->addWidget(BT_Forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Zoomed(this, 6), Zoomed(this, 6), Zoomed(this, 6), Zoomed(this, 6));
    layout->setSpacing(Zoomed(this, 6));
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    // The zoom Unbounded was last computed for. The lambda keeps its own copy and updates it,
    // hence mutable: 1080 wide at zoom 2 becomes 1080 * 3 / 2 = 1620 at zoom 3.
    int shownZoom = ZoomOf(this);
    OnZoomChange(this, [this, layout, buttons, shownZoom]() mutable {
        layout->setContentsMargins(Zoomed(this, 6), Zoomed(this, 6), Zoomed(this, 6),
                                   Zoomed(this, 6));
        layout->setSpacing(Zoomed(this, 6));
        buttons->setSpacing(Zoomed(this, 6));
        Unbounded = Unbounded * ZoomOf(this) / shownZoom;
        shownZoom = ZoomOf(this);
        FitScreen();
        if (isVisible())
            move(KeptOnScreen(frameGeometry()));
    });

    connect(BT_Contents, &QPushButton::clicked, this, [this] { BT_ContentsClick(); });
    connect(BT_Back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(BT_Forward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BT_Back, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BT_Forward, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Lunvex Help") : title);
    });
    // A window of no fixed size: fitted by the size it opens at.
    FitOnScreen(this, QSize(540, 520));
}

void HelpWindow::Retranslate() {
    // A title that came from the document stays; the translated one is used only while there is
    // none.
    if (Browser == nullptr || Browser->documentTitle().isEmpty())
        setWindowTitle(tr("Lunvex Help"));
    BT_Contents->setText(tr("&Contents"));
    BT_Back->setText(tr("&Back"));
    BT_Forward->setText(tr("&Forward"));
    // Sized in designed pixels, so that the page below them stands at k times its place.
    for (QPushButton* button : {BT_Contents, BT_Back, BT_Forward})
        SetDesignedFixedSize(
            button,
            std::max(75, DesignedTextSize(DesignedApplicationFont(), button->text()).width() + 16),
            25);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpWindow::ShowTopic(const QString& path, const QString& anchor) {
    const QFileInfo info(path);
    // Opened only to learn whether it can be read: the browser loads the page itself, through the
    // URL. A folder exists too, so isFile turns it away as unreadable rather than missing.
    QFile file(path);
    if (!info.exists())
        ShowProblem(
            tr("The help file %1 was not found in %2.").arg(info.fileName(), info.absolutePath()));
    else if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        ShowProblem(tr("The help file %1 cannot be read.").arg(info.absoluteFilePath()));
    else {
        // Kept for the Contents button, which returns to this anchor.
        ContentsAnchor = anchor;
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setFragment(anchor);
        Browser->setSource(url);
        BT_Contents->setEnabled(true);
    }
    FitScreen();
    // Qt sets WA_Moved once a window has been given an explicit position, so a later topic opens
    // where the window already stands.
    if (!testAttribute(Qt::WA_Moved))
        PlaceBesideOwner();
    show();
    raise();
    activateWindow();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    // An event with the size Fitted comes from FitScreen. Recording it would lose the wanted size:
    // 1560 high at zoom 3, cut to a room of 1000, must still be 1560 for zoom 1 to give back 520.
    if (event->size() != Fitted)
        Unbounded = event->size();
    QWidget::resizeEvent(event);
}

// A zoomed window larger than its screen's room is made only as large as the room, so that
// no part of the page or its scroll bar lies off the screen.
void HelpWindow::FitScreen() {
    // Assigned before resize, because resizeEvent compares the new size with it.
    Fitted = Unbounded;
    if (const QScreen* room = screen())
        Fitted =
            Fitted.boundedTo(room->availableGeometry().size() - FrameExtent(*this, parentWidget()));
    resize(Fitted);
}

// The first time, the window stands beside the table rather than over it, where the screen
// has room.
void HelpWindow::PlaceBesideOwner() {
    PlaceBeside(this, parentWidget());
}

void HelpWindow::ShowProblem(const QString& text) {
    setWindowTitle(tr("Lunvex Help"));
    BT_Contents->setEnabled(false);
    // The browser then reports that neither direction is available, which disables Back and
    // Forward through their connections.
    Browser->clearHistory();
    // setHtml does not emit sourceChanged, so the window title is set above by hand. The text is
    // escaped because it holds a path, which may contain characters such as &.
    Browser->setHtml(
        QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
            .arg(tr("Help is not available"), text.toHtmlEscaped(),
                 tr("Reinstall Lunvex to put its help files back beside the program.")));
}

void HelpWindow::BT_ContentsClick() {
    QUrl url = Browser->source();
    url.setFragment(ContentsAnchor);
    Browser->setSource(url);
}
