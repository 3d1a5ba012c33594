// The Italian as one voice: every message finished and in the glossary's words, the help, the
// manual page and the desktop texts without the words the glossary replaced, without English
// left and speaking to the player with "tu".

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString Source = QStringLiteral(LUNVEX_SOURCE_DIR "/");

QString Read(const QString& path) {
    QFile file(Source + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

struct Message {
    QString Context, Source, Translation, Type;
};

std::vector<Message> Messages(const QString& path) {
    const QString text = Read(path);
    QXmlStreamReader xml(text);
    std::vector<Message> found;
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            found.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            found.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            found.back().Type = xml.attributes().value("type").toString();
            found.back().Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return found;
}

// One row of the glossary's table.
struct Term {
    QStringList English, Forms, Not;
};

QStringList Cell(const QString& cell) {
    QStringList words;
    for (const QString& word : cell.split(u',', Qt::SkipEmptyParts))
        if (!word.trimmed().isEmpty())
            words << word.trimmed();
    return words;
}

// The English texts of the glossary's list of those that cannot hold its word: "- `TEXT`: ...".
QStringList GivenWay() {
    QStringList texts;
    static const QRegularExpression item("^- `([^`]+)`:");
    for (const QString& line : Read("translations/GLOSSARY.md").split(u'\n'))
        if (const auto match = item.match(line); match.hasMatch())
            texts << match.captured(1);
    return texts;
}

std::vector<Term> Glossary() {
    std::vector<Term> terms;
    for (const QString& line : Read("translations/GLOSSARY.md").split(u'\n')) {
        const QStringList cells = line.split(u'|');
        // | English | Italiano | Forms | Not |, past the header and its rule.
        if (cells.size() != 6 || cells[1].trimmed() == u"English" || cells[1].contains(u"---"))
            continue;
        terms.push_back({Cell(cells[1]), Cell(cells[3]), Cell(cells[4])});
    }
    return terms;
}

// Whole words, letters with their accents; the & of an accelerator does not split a word.
bool HasWord(const QString& text, const QString& word, bool anyCase = true) {
    const QString plain = QString(text).remove(u'&');
    const QRegularExpression re(
        QStringLiteral("(?<![\\p{L}\\d])") + QRegularExpression::escape(word) + "(?![\\p{L}\\d])",
        anyCase ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
    return re.match(plain).hasMatch();
}

const QStringList Italian{"translations/lunvex_it.ts", "translations/lvsetup_it.ts"};

// The Italian of the documents, as a reader meets it.
QString HelpText() {
    QString text = Read("assets/help/LUNVEXIT.HTM");
    text.remove(QRegularExpression("<[^>]*>"));
    return text.replace("&nbsp;", " ").replace("&lt;", "<").replace("&gt;", ">");
}

QString DesktopTexts() {
    QString texts;
    for (const QString& line : Read("packaging/org.lunvex.Lunvex.desktop").split(u'\n'))
        if (line.contains("[it]="))
            texts += line.section(u'=', 1) + u'\n';
    static const QRegularExpression italian("<(\\w+) xml:lang=\"it\">([^<]*)</\\1>");
    const QString metainfo = Read("packaging/org.lunvex.Lunvex.metainfo.xml");
    for (auto it = italian.globalMatch(metainfo); it.hasNext();)
        texts += it.next().captured(2) + u'\n';
    return texts;
}

std::vector<std::pair<QString, QString>> Documents() {
    return {{"LUNVEXIT.HTM", HelpText()},
            {"it/lunvex.6", Read("packaging/it/lunvex.6")},
            {"desktop texts", DesktopTexts()}};
}

} // namespace

TEST(ItalianWords, EveryMessageIsFinishedAndUsesTheGlossarysWords) {
    const std::vector<Term> terms = Glossary();
    ASSERT_GE(terms.size(), 30u);
    const QStringList givenWay = GivenWay();
    // Names and words that Italian shares with English.
    const QStringList same{"&Ok",  "&Info", "Lunvex",     "GRAND LUNVEX",
                           "Full", "Poker", "Video poker"};
    for (const QString& path : Italian) {
        for (const Message& m : Messages(path)) {
            SCOPED_TRACE((path + ": " + m.Source).toStdString());
            EXPECT_TRUE(m.Type.isEmpty()) << m.Type.toStdString();
            EXPECT_FALSE(m.Translation.trimmed().isEmpty());
            if (givenWay.contains(m.Source))
                continue;
            EXPECT_TRUE(m.Translation != m.Source || same.contains(m.Source)) << "left in English";
            for (const Term& term : terms) {
                const bool named =
                    std::any_of(term.English.begin(), term.English.end(),
                                [&](const QString& w) { return HasWord(m.Source, w); });
                if (named) {
                    EXPECT_TRUE(
                        std::any_of(term.Forms.begin(), term.Forms.end(),
                                    [&](const QString& w) { return HasWord(m.Translation, w); }))
                        << m.Translation.toStdString()
                        << "\n  wants one of: " << term.Forms.join(", ").toStdString();
                }
                for (const QString& old : term.Not)
                    EXPECT_FALSE(HasWord(m.Translation, old))
                        << m.Translation.toStdString() << "\n  says " << old.toStdString();
            }
        }
    }
}

TEST(ItalianWords, TheDocumentsUseTheGlossarysWordsAndNoEnglishOfTheGame) {
    const std::vector<Term> terms = Glossary();
    // The game's English texts of more than one word, which the Italian documents quote
    // only in Italian.
    QStringList english;
    for (const QString& path : Italian)
        for (const Message& m : Messages(path))
            if (m.Source.contains(u' ') && m.Source != m.Translation)
                english << QString(m.Source).remove(u'&');
    ASSERT_GE(english.size(), 50);
    for (const auto& [name, text] : Documents()) {
        SCOPED_TRACE(name.toStdString());
        for (const Term& term : terms)
            for (const QString& old : term.Not)
                EXPECT_FALSE(HasWord(text, old)) << old.toStdString();
        for (const QString& phrase : english)
            EXPECT_FALSE(text.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString();
    }
}

// "voi" and its verbs: the second person plural of the present and the imperative ends in
// -ete or -ite for most verbs; the -ate ones are listed as the documents once used them.
TEST(ItalianWords, EveryTextSpeaksToThePlayerWithTu) {
    const QRegularExpression plural(
        "(?<![\\p{L}])(voi|vi|vostr[aeio]|\\p{L}+ete|potete|avete|siete|premete|fate|giocate|"
        "cambiate|liberate|eseguite|avviatelo|sceglietel\\p{L}*|lasciate)(?![\\p{L}])",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Nouns and participles of the game that end like such a verb.
    const QRegularExpression words("^(rete|sete|parete|monete|mani giocate)$",
                                   QRegularExpression::CaseInsensitiveOption);
    auto check = [&](const QString& name, const QString& text) {
        for (auto it = plural.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString found = match.captured(1);
            const QString withNoun = text.mid(match.capturedStart() - 5, found.size() + 5);
            EXPECT_TRUE(words.match(found).hasMatch() || words.match(withNoun).hasMatch())
                << name.toStdString() << ": "
                << text.mid(match.capturedStart() - 30, 80).simplified().toStdString();
        }
    };
    for (const auto& [name, text] : Documents())
        check(name, text);
    for (const QString& path : Italian)
        for (const Message& m : Messages(path))
            check(path, m.Translation);
}
