#include "game/dialogs/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString DefaultTitle = QStringLiteral("Lunvex Help");

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(DefaultTitle);
    resize(540, 520);

    BT_Contents = new QPushButton(QStringLiteral("&Contents"), this);
    BT_Back = new QPushButton(QStringLiteral("&Back"), this);
    BT_Forward = new QPushButton(QStringLiteral("&Forward"), this);
    Browser = new QTextBrowser(this);
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    BT_Back->setEnabled(false);
    BT_Forward->setEnabled(false);
    BT_Contents->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BT_Contents);
    buttons->addWidget(BT_Back);
    buttons->addWidget(BT_Forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BT_Contents, &QPushButton::clicked, this, [this] { BT_ContentsClick(); });
    connect(BT_Back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(BT_Forward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BT_Back, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BT_Forward, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? DefaultTitle : title);
    });
}

void HelpWindow::ShowTopic(const QString& path, const QString& anchor) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists())
        ShowProblem(QStringLiteral("The help file %1 was not found in %2.")
                        .arg(info.fileName(), info.absolutePath()));
    else if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        ShowProblem(
            QStringLiteral("The help file %1 cannot be read.").arg(info.absoluteFilePath()));
    else {
        ContentsAnchor = anchor;
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setFragment(anchor);
        Browser->setSource(url);
        BT_Contents->setEnabled(true);
    }
    if (!testAttribute(Qt::WA_Moved))
        PlaceBesideOwner();
    show();
    raise();
    activateWindow();
}

// The first time, the window stands beside the table rather than over it, where the screen
// has room.
void HelpWindow::PlaceBesideOwner() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QRect table = owner->frameGeometry();
    QRect place(QPoint(table.right() + 9, table.top()), size());
    if (!room.contains(place))
        place.moveRight(table.left() - 9);
    if (!room.contains(place)) {
        place.moveLeft(std::max(room.left(), room.right() - place.width() + 1));
        place.moveTop(std::clamp(table.top(), room.top(),
                                 std::max(room.top(), room.bottom() - place.height() + 1)));
    }
    move(place.topLeft());
}

void HelpWindow::ShowProblem(const QString& text) {
    setWindowTitle(DefaultTitle);
    BT_Contents->setEnabled(false);
    Browser->clearHistory();
    Browser->setHtml(QStringLiteral("<h3>Help is not available</h3><p>%1</p>"
                                    "<p>Reinstall Lunvex to put its help files back beside the "
                                    "program.</p>")
                         .arg(text.toHtmlEscaped()));
}

void HelpWindow::BT_ContentsClick() {
    QUrl url = Browser->source();
    url.setFragment(ContentsAnchor);
    Browser->setSource(url);
}
