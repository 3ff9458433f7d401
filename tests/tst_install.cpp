// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the build into a temporary staging directory, as a package build
// does with DESTDIR, and checks the tree a desktop sees: the programs in the
// games directory, the desktop entry named by the AppStream id, the icon in
// the hicolor theme, the AppStream component that software centres list, the
// manual pages and the player's help in /usr/share/doc/kulomat, each in
// English and in Czech, the language of the game's own texts. A package
// build compresses the pages and documents and adds the copyright and the
// change log itself (tst_package).

#include "processrun.h"
#include "windows/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the [Desktop Entry] group: key -> value, untranslated keys only.
QMap<QString, QString> ReadDesktopEntry(const QString &path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            group = line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (group == QLatin1String("[Desktop Entry]") && eq > 0)
            entry.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return entry;
}

// Reads the fields of an AppStream component that tie it to the installed
// tree, by element name: "id", untranslated "name", "launchable" as
// "type value", "binary", "release" as "version date", "content_attribute"
// as "id level", and the licences "project_license" and "metadata_license".
// Each maps to its values in document order.
QMap<QString, QStringList> ReadComponent(const QString &path, QString *error)
{
    QMap<QString, QStringList> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return fields;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (tag == QLatin1String("id") || tag == QLatin1String("binary")
            || tag == QLatin1String("project_license") || tag == QLatin1String("metadata_license")
            || (tag == QLatin1String("name") && !attributes.hasAttribute(QStringLiteral("xml:lang"))))
            fields[tag] << xml.readElementText();
        else if (tag == QLatin1String("launchable"))
            fields[tag] << attributes.value(QStringLiteral("type")).toString() + u' ' + xml.readElementText();
        else if (tag == QLatin1String("content_attribute"))
            fields[tag] << attributes.value(QStringLiteral("id")).toString() + u' ' + xml.readElementText();
        else if (tag == QLatin1String("developer")) {
            // The developer's id and the untranslated name inside it.
            const QString id = attributes.value(QStringLiteral("id")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name") && !xml.attributes().hasAttribute(QStringLiteral("xml:lang")))
                    fields[tag] << id + u' ' + xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else if (tag == QLatin1String("release"))
            fields[tag] << attributes.value(QStringLiteral("version")).toString() + u' ' + attributes.value(QStringLiteral("date")).toString();
    }
    if (xml.hasError())
        *error = xml.errorString();
    return fields;
}

// Runs a checker from the system with a fixed UTF-8 locale and page width,
// so that the results do not depend on the caller's environment.
ProcessRun RunTool(const QString &program, const QStringList &arguments)
{
    return RunProcess(program, arguments,
                      EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("MANWIDTH=80")}));
}

// The one-letter prepositions and conjunctions, which Czech typography keeps
// on a line with the word after them, a word of their own, followed by a
// plain space or by a line break, which Markdown and troff read as a space.
// A letter after "+" is a key of a combination (Alt+O), not a word.
const QRegularExpression kOneLetterWordBeforeSpace(
    QStringLiteral("(?<![\\p{L}\\p{N}\\\\.\\-/_+])[vkszouaiVKSZOUAI](?= |\n)"));

// The mistakes of Czech typography in `prose`, by line: a one-letter
// preposition or conjunction before a space where a line may break, a space
// between a number and its % or $, a range written with two dots instead of
// a dash or "až", and an x for times. Empty where there are none.
QStringList CzechTypographyMistakes(const QString &prose)
{
    static const QRegularExpression numberAndUnit(QStringLiteral("\\d [%$]"));
    static const QRegularExpression dottedRange(QStringLiteral("\\d\\.\\.\\d"));
    static const QRegularExpression timesAsX(QStringLiteral("\\d x \\d|\\d x N\\b"));
    QStringList mistakes;
    const QStringList lines = prose.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i) + u'\n';
        QStringList found;
        for (auto it = kOneLetterWordBeforeSpace.globalMatch(line); it.hasNext();)
            found << QStringLiteral("plain space after \"%1\"").arg(it.next().captured());
        if (line.contains(numberAndUnit))
            found << QStringLiteral("plain space before a unit");
        if (line.contains(dottedRange))
            found << QStringLiteral("range with \"..\"");
        if (line.contains(timesAsX))
            found << QStringLiteral("x for times");
        if (!found.isEmpty())
            mistakes << QStringLiteral("line %1: %2: %3").arg(i + 1).arg(found.join(QStringLiteral(", ")), lines.at(i));
    }
    return mistakes;
}

// The prose of a Markdown page, line for line: without fenced or indented
// code, HTML comments, code spans, link targets and addresses.
QString MarkdownProse(const QString &markdown)
{
    QStringList lines = markdown.split(u'\n');
    bool fenced = false;
    bool comment = false;
    static const QRegularExpression notProse(QStringLiteral("`[^`]*`|\\]\\([^)]*\\)|<?https?://[^\\s>]*>?"));
    static const QRegularExpression listItem(QStringLiteral("^\\s*(?:[-*]|\\d+\\.)\\s"));
    bool indentedCode = false;
    bool afterBlank = true;
    for (QString &line : lines) {
        // Indented by four after a blank line, and not a list item: code.
        indentedCode = line.startsWith(QStringLiteral("    ")) && !line.contains(listItem)
            && (indentedCode || afterBlank);
        afterBlank = line.trimmed().isEmpty();
        if (indentedCode) {
            line.clear();
            continue;
        }
        if (line.startsWith(QStringLiteral("```"))) {
            fenced = !fenced;
            line.clear();
            continue;
        }
        if (line.contains(QStringLiteral("<!--")))
            comment = true;
        const bool inComment = comment;
        if (line.contains(QStringLiteral("-->")))
            comment = false;
        if (fenced || inComment)
            line.clear();
        else
            line.replace(notProse, QStringLiteral("CODE"));
    }
    return lines.join(u'\n');
}

// The prose of a manual page as troff sets it, line for line: the text
// lines, the text of the font macros (.B joins its words with spaces, .BR
// and its kin join them without), and no comments, other requests or
// literal blocks (.nf to .fi). A line that ends in \c goes on with the next
// one; \~ and a backslash before a space are no-break spaces (the second
// of a fixed width, as inside a number), written as one here.
QString ManualPageProse(const QString &page)
{
    static const QRegularExpression wordsMacro(QStringLiteral("^\\.(?:B|I|SM|SB)(?: (.*))?$"));
    static const QRegularExpression alternatingMacro(QStringLiteral("^\\.(?:BR|RB|BI|IB|IR|RI) (.*)$"));
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList prose;
    bool literal = false;
    for (const QString &line : page.split(u'\n')) {
        QString text;
        if (line.startsWith(QStringLiteral(".nf")))
            literal = true;
        else if (line.startsWith(QStringLiteral(".fi")))
            literal = false;
        else if (literal || line.startsWith(QStringLiteral(".\\\"")))
            ;
        else if (const auto words = wordsMacro.match(line); words.hasMatch()) {
            text = words.captured(1).remove(u'"');
            // One letter alone in a font, as .I N, is a name, not a word of the sentence.
            if (text.size() == 1)
                text = u'[' + text + u']';
        }
        else if (const auto alternating = alternatingMacro.match(line); alternating.hasMatch())
            for (auto it = argument.globalMatch(alternating.captured(1)); it.hasNext();) {
                const auto match = it.next();
                const QString part = match.captured(1) + match.captured(2);
                text += part.trimmed().size() == 1 ? u'[' + part + u']' : part;
            }
        else if (!line.startsWith(u'.') && !line.startsWith(u'\''))
            text = line;
        prose << text;
    }
    QString text = prose.join(u'\n');
    text.replace(QStringLiteral("\\c\n"), QStringLiteral("\\c"));
    text.replace(QStringLiteral("\\~"), QString(QChar(0x00a0)));
    text.replace(QStringLiteral("\\ "), QString(QChar(0x00a0)));
    // The escapes of the text: \% and \c are nothing, \- a hyphen, \(xx a character.
    static const QRegularExpression escape(QStringLiteral("\\\\(?:[%c&]|f[BIRP]|\\(..|-)"));
    text.replace(escape, QStringLiteral("#"));
    return text;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsPrograms_data();
    void installsPrograms();
    void installsIconAtEachSizeAsDrawnForTheWindow_data();
    void installsIconAtEachSizeAsDrawnForTheWindow();
    void desktopEntryPassesValidator();
    void desktopEntryHasLauncherFields_data();
    void desktopEntryHasLauncherFields();
    void desktopEntryStartsInstalledProgramWithInstalledIcon();
    void metainfoPassesValidator();
    void metainfoDescribesInstalledGame_data();
    void metainfoDescribesInstalledGame();
    void metainfoLaunchesInstalledEntryAndPrograms();
    void metainfoShowsEveryScreenshotWithCaptions();
    void manualPageOfEachProgram_data();
    void manualPageOfEachProgram();
    void oddsManualPageNamesEveryOptionOfTheHelp_data();
    void oddsManualPageNamesEveryOptionOfTheHelp();
    void gameManualPageExplainsTheLabelsAndKeysOfTheReadme_data();
    void gameManualPageExplainsTheLabelsAndKeysOfTheReadme();
    void czechReadmeHasEveryKeyLabelAndOptionOfTheEnglish_data();
    void czechReadmeHasEveryKeyLabelAndOptionOfTheEnglish();
    void czechTextsKeepCzechTypography_data();
    void czechTextsKeepCzechTypography();
    void czechManualPagesBreakLinesAsCzech_data();
    void czechManualPagesBreakLinesAsCzech();
    void documentsAreThePlayersHelpAlone();
    void playersHelp_data();
    void playersHelp();

private:
    QTemporaryDir m_destDir;
    QString m_prefix;   // the staged /usr
    QString m_games;    // the staged /usr/games, where Debian keeps games
    QString m_desktopFile;
    QString m_metainfoFile;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_destDir.isValid());
    const ProcessRun install = RunProcess(
        QStringLiteral(KULOMAT_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(KULOMAT_BUILD_DIR), QStringLiteral("--prefix"), QStringLiteral("/usr")},
        EnvironmentWith({QStringLiteral("DESTDIR=") + m_destDir.path()}), 120000);
    QVERIFY2(install.ok(), install.both().constData());
    m_prefix = m_destDir.path() + QStringLiteral("/usr");
    m_games = m_prefix + QStringLiteral("/games");
    // Named after the AppStream id, so that software centres find it.
    m_desktopFile = m_prefix + QStringLiteral("/share/applications/com.example.kulomat.desktop");
    m_metainfoFile = m_prefix + QStringLiteral("/share/metainfo/com.example.kulomat.metainfo.xml");
}

void TestInstall::installsPrograms_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("game") << QStringLiteral("kulomat");
#ifdef KULOMAT_HAS_ODDS
    QTest::newRow("odds") << QStringLiteral("kulomat-odds");
#endif
}

void TestInstall::installsPrograms()
{
    QFETCH(QString, name);
    const QFileInfo program(m_games + u'/' + name);
    QVERIFY2(program.isFile(), qPrintable(program.filePath()));
    QVERIFY(program.isExecutable());
    QVERIFY(program.size() > 0);
    // Nothing else goes to the directory of ordinary programs.
    QVERIFY2(!QFileInfo::exists(m_prefix + QStringLiteral("/bin/") + name), qPrintable(name));
}

void TestInstall::installsIconAtEachSizeAsDrawnForTheWindow_data()
{
    QTest::addColumn<int>("size");
    for (int size : {32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void TestInstall::installsIconAtEachSizeAsDrawnForTheWindow()
{
    QFETCH(int, size);
    const QString path =
        m_prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/kulomat.png").arg(size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(size, size));
    const QImage installed = reader.read();
    QVERIFY2(!installed.isNull(), qPrintable(reader.errorString()));
    QVERIFY(installed.hasAlphaChannel());

    const QImage straight = installed.convertToFormat(QImage::Format_ARGB32);
    bool hasClear = false;
    bool hasOpaque = false;
    for (int y = 0; y < size; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            hasClear = hasClear || qAlpha(line[x]) == 0;
            hasOpaque = hasOpaque || qAlpha(line[x]) == 255;
        }
    }
    QVERIFY2(hasClear, "no transparent pixel");
    QVERIFY2(hasOpaque, "no opaque pixel");

    QVERIFY(straight == DrawKulomatIcon(size).convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::desktopEntryPassesValidator()
{
    QVERIFY2(QFileInfo(m_desktopFile).isFile(), qPrintable(m_desktopFile));
    const QString validator = QStringLiteral(KULOMAT_DESKTOP_FILE_VALIDATE);
    QVERIFY2(QFileInfo(validator).isExecutable(), "desktop-file-validate not found at configure time (make deps)");
    const ProcessRun validate = RunTool(validator, {m_desktopFile});
    const QByteArray output = validate.both();
    QVERIFY2(validate.ok(), output.constData());
    // Warnings and hints do not fail the validator; they fail here.
    QVERIFY2(output.trimmed().isEmpty(), output.constData());
}

void TestInstall::desktopEntryHasLauncherFields_data()
{
    // Every key of the entry in the source tree, read from it, installed as
    // written there; Exec alone is written at install time: the absolute
    // path of the installed game, which starts from a menu whatever the PATH
    // of the session, which often lacks /usr/games.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QMap<QString, QString> source =
        ReadDesktopEntry(QStringLiteral(KULOMAT_SOURCE_DIR "/data/com.example.kulomat.desktop.in"));
    // A launcher's keys, so that an unread source file cannot pass.
    for (const char *key : {"Type", "Name", "Icon"})
        if (!source.contains(QLatin1String(key)))
            QTest::newRow(key) << QString::fromLatin1(key) << QStringLiteral("(not in the source entry)");
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        if (it.key() != QLatin1String("Exec"))
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    QTest::newRow("Exec") << "Exec" << "/usr/games/kulomat";
}

void TestInstall::desktopEntryHasLauncherFields()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(ReadDesktopEntry(m_desktopFile).value(key), value);
}

void TestInstall::desktopEntryStartsInstalledProgramWithInstalledIcon()
{
    const QMap<QString, QString> entry = ReadDesktopEntry(m_desktopFile);
    QVERIFY(entry.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Game")));
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());

    const QString program = entry.value(QStringLiteral("Exec")).section(u' ', 0, 0);
    QVERIFY2(program.startsWith(u'/'), qPrintable(program));
    QVERIFY2(QFileInfo(m_destDir.path() + program).isExecutable(), qPrintable(program));

    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY(!icon.isEmpty());
    for (int size : {32, 48, 64, 128, 256}) {
        const QString path = m_prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
}

void TestInstall::metainfoPassesValidator()
{
    QVERIFY2(QFileInfo(m_metainfoFile).isFile(), qPrintable(m_metainfoFile));
    const QString validator = QStringLiteral(KULOMAT_APPSTREAMCLI);
    QVERIFY2(QFileInfo(validator).isExecutable(), "appstreamcli not found at configure time (make deps)");
    const ProcessRun run = RunTool(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                        QStringLiteral("--pedantic"), m_metainfoFile});
    const QByteArray output = run.out + run.err;
    QVERIFY2(run.finished && run.exitCode == 0, output.constData());
    // Infos and pedantic remarks leave the exit status at 0; here they fail.
    // The one exception: the developer is given as AppStream 1.0 wants it,
    // and AppStream 0.16 (Debian 12) does not know that tag yet; it says so
    // with an info and leaves the tag out.
    QString remarks = QString::fromUtf8(output);
    const ProcessRun version = RunTool(validator, {QStringLiteral("--version")});
    if (QString::fromUtf8(version.out).contains(QLatin1String("AppStream version: 0.")))
        remarks.remove(QRegularExpression(QStringLiteral("^I: com\\.example\\.kulomat:\\d+: unknown-tag developer\n"),
                                          QRegularExpression::MultilineOption));
    static const QRegularExpression remark(QStringLiteral("^[EWIP]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!remarks.contains(remark), output.constData());
}

void TestInstall::metainfoDescribesInstalledGame_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("id") << u"id"_s << QStringList{u"com.example.kulomat"_s};
    QTest::newRow("name") << u"name"_s << QStringList{u"Kulomat"_s};
    QTest::newRow("launcher") << u"launchable"_s << QStringList{u"desktop-id com.example.kulomat.desktop"_s};
    QTest::newRow("programs") << u"binary"_s << QStringList{u"kulomat"_s, u"kulomat-odds"_s};
    QTest::newRow("developer") << u"developer"_s << QStringList{u"com.example Jan Brynzák"_s};
    // The version and its date as the about box shows them: "Kulomat v. 0.7", "29.7.05".
    QTest::newRow("release") << u"release"_s << QStringList{u"0.7 2005-07-29"_s};
    // Betting with play money rates as moderate gambling (real money would be
    // intense), and nothing else is rated.
    QTest::newRow("content rating") << u"content_attribute"_s << QStringList{u"money-gambling moderate"_s};
    // The game is free software under the GPL 3 or later; the metadata
    // itself is under CC0, a licence AppStream accepts for metadata.
    QTest::newRow("licence") << u"project_license"_s << QStringList{u"GPL-3.0-or-later"_s};
    QTest::newRow("metadata licence") << u"metadata_license"_s << QStringList{u"CC0-1.0"_s};
}

void TestInstall::metainfoDescribesInstalledGame()
{
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    QString error;
    const QMap<QString, QStringList> component = ReadComponent(m_metainfoFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(component.value(field), expected);
}

void TestInstall::metainfoLaunchesInstalledEntryAndPrograms()
{
    QString error;
    const QMap<QString, QStringList> component = ReadComponent(m_metainfoFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!component.value(QStringLiteral("launchable")).isEmpty());
    for (const QString &launchable : component.value(QStringLiteral("launchable"))) {
        const QString entry = m_prefix + QStringLiteral("/share/applications/") + launchable.section(u' ', 1);
        QVERIFY2(QFileInfo(entry).isFile(), qPrintable(entry));
    }
    QVERIFY(!component.value(QStringLiteral("binary")).isEmpty());
    for (const QString &binary : component.value(QStringLiteral("binary")))
        QVERIFY2(QFileInfo(m_games + u'/' + binary).isExecutable(), qPrintable(binary));
}

void TestInstall::metainfoShowsEveryScreenshotWithCaptions()
{
    // Each <screenshot>: its type, its captions by language ("" untranslated)
    // and its source images as address and size.
    struct Screenshot
    {
        QString type;
        QStringList captionLanguages;
        QStringList captions;
        QStringList images;
        QList<QSize> sizes;
    };
    QList<Screenshot> screenshots;
    QFile file(m_metainfoFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("screenshot")) {
            screenshots.append({attributes.value(QStringLiteral("type")).toString(), {}, {}, {}, {}});
        } else if (xml.name() == QLatin1String("caption") && !screenshots.isEmpty()) {
            screenshots.last().captionLanguages << attributes.value(QStringLiteral("xml:lang")).toString();
            screenshots.last().captions << xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("image") && !screenshots.isEmpty()) {
            QCOMPARE(attributes.value(QStringLiteral("type")).toString(), QStringLiteral("source"));
            screenshots.last().sizes << QSize(attributes.value(QStringLiteral("width")).toInt(),
                                              attributes.value(QStringLiteral("height")).toInt());
            screenshots.last().images << xml.readElementText().trimmed();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // The six pictures of docs/screenshots, each listed once, at its own
    // size, with an English caption and a Czech one.
    const QDir pictures(QStringLiteral(KULOMAT_SOURCE_DIR "/docs/screenshots"));
    const QStringList files = pictures.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 6);
    QStringList listed;
    for (const Screenshot &screenshot : std::as_const(screenshots)) {
        QCOMPARE(screenshot.images.size(), 1);
        const QUrl url(screenshot.images.first());
        QVERIFY2(url.scheme() == QLatin1String("https") && !url.host().isEmpty(), qPrintable(url.toString()));
        const QString name = url.fileName();
        listed << name;
        QVERIFY2(files.contains(name), qPrintable(name));
        QCOMPARE(screenshot.sizes.first(), QImageReader(pictures.filePath(name)).size());
        QCOMPARE(screenshot.captionLanguages, (QStringList{QString(), QStringLiteral("cs")}));
        for (const QString &caption : screenshot.captions)
            QVERIFY2(!caption.isEmpty(), qPrintable(name));
    }
    QStringList sorted = listed;
    sorted.sort();
    QCOMPARE(sorted, files);

    // The first is the default, and the only one; the main window (client
    // area 524 x 366) comes before the small windows.
    QCOMPARE(screenshots.first().type, QStringLiteral("default"));
    for (qsizetype i = 1; i < screenshots.size(); ++i)
        QVERIFY2(screenshots.at(i).type.isEmpty(), qPrintable(listed.at(i)));
    const QSize mainWindow(524, 366);
    QCOMPARE(screenshots.first().sizes.first(), mainWindow);
    for (qsizetype i = 1; i < screenshots.size(); ++i) {
        if (screenshots.at(i).sizes.first() == mainWindow)
            QVERIFY2(screenshots.at(i - 1).sizes.first() == mainWindow,
                     qPrintable(listed.at(i) + QStringLiteral(" after a small window")));
    }
}

void TestInstall::manualPageOfEachProgram_data()
{
    // The English pages in section 6, the Czech ones in its Czech directory,
    // where man finds them under a Czech locale.
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("summary");
    QTest::newRow("game") << "man6" << "kulomat" << "Czech lottery games with play money";
    QTest::newRow("game in Czech") << "cs/man6" << "kulomat" << "české loterijní hry o herní peníze";
#ifdef KULOMAT_HAS_ODDS
    QTest::newRow("odds") << "man6" << "kulomat-odds" << "exact odds and return to player of the Kulomat games";
    QTest::newRow("odds in Czech") << "cs/man6" << "kulomat-odds" << "přesné šance a návratnost her Kulomatu";
#endif
}

void TestInstall::manualPageOfEachProgram()
{
    QFETCH(QString, directory);
    QFETCH(QString, program);
    QFETCH(QString, summary);
    // Games and their companion programs are documented in section 6.
    const QString page = m_prefix + QStringLiteral("/share/man/%1/%2.6").arg(directory, program);
    QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));

    // Formats cleanly: troff reports its warnings on the error channel and
    // still exits with 0, so the channel has to stay empty.
    const QString man = QStringLiteral(KULOMAT_MAN);
    QVERIFY2(QFileInfo(man).isExecutable(), "man not found at configure time (make deps)");
    const ProcessRun format = RunTool(man, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                     QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), page});
    QVERIFY2(format.finished && format.exitCode == 0, format.err.constData());
    QVERIFY2(format.err.isEmpty(), format.err.constData());
    QVERIFY(!format.out.isEmpty());

    // The NAME line is what whatis and apropos list.
    const QString lexgrog = QStringLiteral(KULOMAT_LEXGROG);
    QVERIFY2(QFileInfo(lexgrog).isExecutable(), "lexgrog not found at configure time (make deps)");
    const ProcessRun whatis = RunTool(lexgrog, {page});
    QVERIFY2(whatis.finished && whatis.exitCode == 0, (whatis.out + whatis.err).constData());
    QCOMPARE(QString::fromUtf8(whatis.out).trimmed(), QStringLiteral("%1: \"%2 - %3\"").arg(page, program, summary));
}

void TestInstall::oddsManualPageNamesEveryOptionOfTheHelp_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("English") << "man6";
    QTest::newRow("Czech") << "cs/man6";
}

void TestInstall::oddsManualPageNamesEveryOptionOfTheHelp()
{
    QFETCH(QString, directory);
#ifndef KULOMAT_HAS_ODDS
    QSKIP("kulomat-odds is not built");
#else
    const ProcessRun help = RunTool(m_games + QStringLiteral("/kulomat-odds"), {QStringLiteral("--help")});
    QVERIFY2(help.finished && help.exitCode == 0, help.err.constData());
    static const QRegularExpression optionRe(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    QStringList options;
    for (auto it = optionRe.globalMatch(QString::fromUtf8(help.out)); it.hasNext();)
        options << it.next().captured();
    options.removeDuplicates();
    QVERIFY2(options.size() >= 4, qPrintable(options.join(u' ')));   // --simulate --seed --png --help

    const QString man = QStringLiteral(KULOMAT_MAN);
    QVERIFY2(QFileInfo(man).isExecutable(), "man not found at configure time (make deps)");
    const ProcessRun page = RunTool(man, {QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                   m_prefix + QStringLiteral("/share/man/%1/kulomat-odds.6").arg(directory)});
    QVERIFY2(page.finished && page.exitCode == 0, page.err.constData());
    const QString text = QString::fromUtf8(page.out);
    for (const QString &option : std::as_const(options))
        QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(option) + QStringLiteral("\\b"))),
                 qPrintable(option));
#endif
}

// The rows of the Markdown table under a heading of README.md or of another
// page of the source tree, as cells without Markdown emphasis; the header
// row and the rule are left out.
QList<QStringList> ReadmeTable(const QString &heading, const QString &readme = QStringLiteral("README.md"))
{
    QFile file(QStringLiteral(KULOMAT_SOURCE_DIR "/") + readme);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    qsizetype i = lines.indexOf(heading);
    if (i < 0)
        return {};
    while (++i < lines.size() && !lines.at(i).startsWith(u'|')) {
    }
    QList<QStringList> rows;
    for (i += 2; i < lines.size() && lines.at(i).startsWith(u'|'); ++i) {
        QStringList cells = lines.at(i).split(u'|');
        cells = cells.mid(1, cells.size() - 2);
        // Compared as read, a no-break space as a space.
        for (QString &cell : cells)
            cell = cell.remove(QStringLiteral("**")).remove(u'&').simplified();
        rows << cells;
    }
    return rows;
}

void TestInstall::gameManualPageExplainsTheLabelsAndKeysOfTheReadme_data()
{
    // The player's page in README.md explains the window's Czech labels and
    // the keys in two tables; kulomat(6) carries the same glossary and names
    // the same keys. So do the Czech page README.cs.md and the Czech
    // kulomat(6), with their own headings.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    struct Language
    {
        const char *name;
        const char *readme;
        const char *directory;
        const char *labelsHeading;
        const char *glossary;
        const char *keysHeading;
        const char *keys;
    };
    const Language languages[] = {
        {"", "README.md", "man6", "### What the labels say", "GLOSSARY", "### Keys", "KEYS"},
        {"Czech ", "README.cs.md", "cs/man6", "### Co znamenají nápisy", "SLOVNÍČEK", "### Klávesy", "KLÁVESY"},
    };
    for (const Language &language : languages) {
        const QString readme = QString::fromUtf8(language.readme);
        const QString page = QStringLiteral("/share/man/%1/kulomat.6").arg(QLatin1String(language.directory));
        const QList<QStringList> labels = ReadmeTable(QString::fromUtf8(language.labelsHeading), readme);
        QVERIFY2(labels.size() >= 19, qPrintable(readme + QStringLiteral(" has no table of the labels")));
        for (const QStringList &row : labels) {
            QVERIFY(row.size() == 2);
            QTest::addRow("%slabel %s", language.name, qPrintable(row.at(0)))
                << page << QString::fromUtf8(language.glossary) << row.at(0) + u' ' + row.at(1);
        }
        const QList<QStringList> keys = ReadmeTable(QString::fromUtf8(language.keysHeading), readme);
        QVERIFY2(keys.size() >= 6, qPrintable(readme + QStringLiteral(" has no table of the keys")));
        for (const QStringList &row : keys) {
            QVERIFY(row.size() == 2);
            QTest::addRow("%skey %s", language.name, qPrintable(row.at(0)))
                << page << QString::fromUtf8(language.keys) << row.at(0);
        }
    }
}

void TestInstall::gameManualPageExplainsTheLabelsAndKeysOfTheReadme()
{
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(QString, entry);
    const QString man = QStringLiteral(KULOMAT_MAN);
    QVERIFY2(QFileInfo(man).isExecutable(), "man not found at configure time (make deps)");
    const ProcessRun formatted = RunTool(man, {QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                        m_prefix + page});
    QVERIFY2(formatted.finished && formatted.exitCode == 0, formatted.err.constData());
    // The section runs from its heading to the next one, both at the start
    // of a line; each label is followed by its meaning, whatever the spaces
    // and line breaks between them.
    const QStringList lines = QString::fromUtf8(formatted.out).split(u'\n');
    const qsizetype begin = lines.indexOf(section);
    QVERIFY2(begin >= 0, qPrintable(section + QStringLiteral(" missing")));
    static const QRegularExpression heading(QStringLiteral("^\\S"));
    qsizetype end = lines.indexOf(heading, begin + 1);
    if (end < 0)
        end = lines.size();
    const QString text = lines.mid(begin + 1, end - begin - 1).join(u' ').simplified();
    QVERIFY2(text.contains(entry), qPrintable(entry + QStringLiteral(" not in ") + section + QStringLiteral(": ") + text));
}

void TestInstall::czechReadmeHasEveryKeyLabelAndOptionOfTheEnglish_data()
{
    // The Czech page is written for a Czech reader, not word for word, but
    // it explains every label and key of the English one, and names the
    // same options of kulomat-odds. The labels are the window's own Czech
    // words in both; the keys that have a Czech name are named so.
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("entry");
    const QMap<QString, QString> czechKeys{{QStringLiteral("Space"), QStringLiteral("mezerník")},
                                           {QStringLiteral("Up, Down"), QStringLiteral("šipka nahoru, šipka dolů")},
                                           {QStringLiteral("arrow keys"), QStringLiteral("šipky")}};
    const QList<QStringList> labels = ReadmeTable(QStringLiteral("### What the labels say"));
    QVERIFY2(labels.size() >= 19, "README.md has no table under \"### What the labels say\"");
    for (const QStringList &row : labels)
        QTest::addRow("label %s", qPrintable(row.at(0))) << "### Co znamenají nápisy" << row.at(0);
    const QList<QStringList> keys = ReadmeTable(QStringLiteral("### Keys"));
    QVERIFY2(keys.size() >= 6, "README.md has no table under \"### Keys\"");
    for (const QStringList &row : keys)
        QTest::addRow("key %s", qPrintable(row.at(0))) << "### Klávesy" << czechKeys.value(row.at(0), row.at(0));

    QFile english(QStringLiteral(KULOMAT_SOURCE_DIR "/README.md"));
    QVERIFY(english.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression optionRe(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    QStringList options;
    for (auto it = optionRe.globalMatch(QString::fromUtf8(english.readAll())); it.hasNext();)
        options << it.next().captured();
    options.removeDuplicates();
    QVERIFY2(options.size() >= 3, qPrintable(options.join(u' ')));   // --simulate --png --help
    for (const QString &option : std::as_const(options))
        QTest::addRow("option %s", qPrintable(option)) << QString() << option;
}

void TestInstall::czechReadmeHasEveryKeyLabelAndOptionOfTheEnglish()
{
    QFETCH(QString, heading);
    QFETCH(QString, entry);
    if (heading.isEmpty()) {
        QFile czech(QStringLiteral(KULOMAT_SOURCE_DIR "/README.cs.md"));
        QVERIFY(czech.open(QIODevice::ReadOnly | QIODevice::Text));
        QVERIFY2(QString::fromUtf8(czech.readAll())
                     .contains(QRegularExpression(QRegularExpression::escape(entry) + QStringLiteral("\\b"))),
                 qPrintable(entry));
        return;
    }
    const QList<QStringList> rows = ReadmeTable(heading, QStringLiteral("README.cs.md"));
    QVERIFY2(!rows.isEmpty(), qPrintable(QStringLiteral("README.cs.md has no table under ") + heading));
    const bool found = std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.value(0) == entry; });
    QVERIFY2(found, qPrintable(entry + QStringLiteral(" not under ") + heading + QStringLiteral(" of README.cs.md")));
}

void TestInstall::czechTextsKeepCzechTypography_data()
{
    // The Czech texts as written in the source; the Czech texts of
    // kulomat-odds are checked as it prints them (tst_odds).
    QTest::addColumn<QString>("file");
    QTest::newRow("README.cs.md") << "README.cs.md";
    QTest::newRow("kulomat.cs.6") << "data/kulomat.cs.6";
    QTest::newRow("kulomat-odds.cs.6") << "data/kulomat-odds.cs.6";
}

void TestInstall::czechTextsKeepCzechTypography()
{
    QFETCH(QString, file);
    QFile source(QStringLiteral(KULOMAT_SOURCE_DIR "/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(source.fileName()));
    const QString text = QString::fromUtf8(source.readAll());
    const QString prose = file.endsWith(QLatin1String(".md")) ? MarkdownProse(text) : ManualPageProse(text);
    const QStringList mistakes = CzechTypographyMistakes(prose);
    QVERIFY2(mistakes.isEmpty(), qPrintable(mistakes.join(u'\n')));
}

void TestInstall::czechManualPagesBreakLinesAsCzech_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("kulomat") << "kulomat";
#ifdef KULOMAT_HAS_ODDS
    QTest::newRow("kulomat-odds") << "kulomat-odds";
#endif
}

// As man sets the installed Czech page for a reader: with the Czech
// hyphenation, not groff's English default, and at no width with a line
// that ends in a one-letter preposition or conjunction.
void TestInstall::czechManualPagesBreakLinesAsCzech()
{
    QFETCH(QString, program);
    const QString man = QStringLiteral(KULOMAT_MAN);
    QVERIFY2(QFileInfo(man).isExecutable(), "man not found at configure time (make deps)");
    QFile installed(m_prefix + QStringLiteral("/share/man/cs/man6/%1.6").arg(program));
    QVERIFY2(installed.open(QIODevice::ReadOnly), qPrintable(installed.fileName()));
    const QByteArray page = installed.readAll();

    // The page, then a line that has troff report the hyphenation language
    // in force once the page is set.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile probe(dir.filePath(program + QStringLiteral(".6")));
    QVERIFY(probe.open(QIODevice::WriteOnly));
    probe.write(page + "\n.tm hyphenation language: \\n[.hla]\n");
    probe.close();
    const ProcessRun language = RunTool(man, {QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                        QStringLiteral("-Tutf8"), probe.fileName()});
    QVERIFY2(language.ok(), language.err.constData());
    QCOMPARE(QString::fromUtf8(language.err).trimmed(), QStringLiteral("hyphenation language: cs"));

    // Capitals count after the end of a sentence: elsewhere they are names, as N.
    static const QRegularExpression lastWord(
        QStringLiteral("(?:^|[\\s(„])[vkszouai]$|(?:^|[.:;!?]\\s+)[VKSZOUAI]$"));
    QStringList endings;
    // From a narrow terminal to a wide one; below 48 columns the page's
    // longest names no longer fit.
    for (int width = 48; width <= 120; width += 4) {
        const ProcessRun formatted =
            RunProcess(man, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                             installed.fileName()},
                       EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("MANWIDTH=%1").arg(width)}));
        QVERIFY2(formatted.ok() && formatted.err.isEmpty(), formatted.err.constData());
        for (const QString &line : QString::fromUtf8(formatted.out).split(u'\n')) {
            if (const auto match = lastWord.match(line); match.hasMatch())
                endings << QStringLiteral("%1 columns: %2").arg(width).arg(line);
        }
    }
    QVERIFY2(endings.isEmpty(), qPrintable(endings.join(u'\n')));
}

void TestInstall::documentsAreThePlayersHelpAlone()
{
    // The copyright and the change log are the package's, in Debian's
    // formats; the package build adds them, and nothing is installed twice.
    // The player's help is there in English and in Czech.
    const QDir docs(m_prefix + QStringLiteral("/share/doc/kulomat"));
    QCOMPARE(docs.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("README.cs.md"), QStringLiteral("README.md")}));
}

void TestInstall::playersHelp_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    // The games, the labels and what they mean, the keys, the pause, the
    // small windows, the odds table.
    QTest::newRow("title") << "README.md" << "# Kulomat Kulomat is a small Czech desktop game" << true;
    QTest::newRow("the games") << "README.md" << "## The two games" << true;
    QTest::newRow("Sportka and Keno") << "README.md" << "The buttons **Sportka** and **Keno**" << true;
    QTest::newRow("how to play") << "README.md" << "## How to play" << true;
    QTest::newRow("the pause") << "README.md" << "After every press of Losuj, in both games, the game pauses for half a second" << true;
    QTest::newRow("keys") << "README.md" << "### Keys" << true;
    QTest::newRow("key Alt+L") << "README.md" << "| Alt+L |" << true;
    QTest::newRow("labels") << "README.md" << "### What the labels say" << true;
    QTest::newRow("label Losuj") << "README.md" << "| Losuj | draw |" << true;
    QTest::newRow("small windows") << "README.md" << "### The small windows" << true;
    QTest::newRow("money runs out") << "README.md" << "### When the money runs out" << true;
    QTest::newRow("odds table") << "README.md" << "| \"1 : 10\" | 1.000000 | 0.00 % | 1 in 10 |" << true;
    // No picture, whose file the package does not hold, and nothing of
    // building, testing or installing from the source.
    QTest::newRow("no picture") << "README.md" << "![" << false;
    QTest::newRow("no screenshots") << "README.md" << "## Screenshots" << false;
    QTest::newRow("no install") << "README.md" << "make package" << false;
    QTest::newRow("no make run") << "README.md" << "make run" << false;
    QTest::newRow("no developers' page") << "README.md" << "DEVELOPING.md" << false;
    QTest::newRow("no layout of the source") << "README.md" << "## How it is built" << false;
    QTest::newRow("no end mark") << "README.md" << "<!--" << false;

    // The same help in Czech, installed beside it.
    QTest::newRow("Czech title") << "README.cs.md" << "# Kulomat Kulomat je malá česká počítačová hra" << true;
    QTest::newRow("Czech: the games") << "README.cs.md" << "## Dvě hry" << true;
    QTest::newRow("Czech: Sportka and Keno") << "README.cs.md" << "Tlačítka **Sportka** a **Keno**" << true;
    QTest::newRow("Czech: how to play") << "README.cs.md" << "## Jak se hraje" << true;
    QTest::newRow("Czech: the pause") << "README.cs.md" << "Po každém stisku Losuj se program v obou hrách na půl vteřiny zastaví" << true;
    QTest::newRow("Czech: keys") << "README.cs.md" << "### Klávesy" << true;
    QTest::newRow("Czech: key Alt+L") << "README.cs.md" << "| Alt+L |" << true;
    QTest::newRow("Czech: labels") << "README.cs.md" << "### Co znamenají nápisy" << true;
    QTest::newRow("Czech: label Losuj") << "README.cs.md" << "| Losuj | losovat, zahrát kolo |" << true;
    QTest::newRow("Czech: small windows") << "README.cs.md" << "### Malá okna" << true;
    QTest::newRow("Czech: money runs out") << "README.cs.md" << "### Když dojdou peníze" << true;
    QTest::newRow("Czech: odds table") << "README.cs.md" << "| „1 : 10“ | 1,000000 | 0,00 % | 1 z 10 |" << true;
    QTest::newRow("Czech: no picture") << "README.cs.md" << "![" << false;
    QTest::newRow("Czech: no screenshots") << "README.cs.md" << "## Obrázky" << false;
    QTest::newRow("Czech: no install") << "README.cs.md" << "make package" << false;
    QTest::newRow("Czech: no developers' page") << "README.cs.md" << "DEVELOPING.md" << false;
    QTest::newRow("Czech: no end mark") << "README.cs.md" << "<!--" << false;
}

void TestInstall::playersHelp()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFile file(m_prefix + QStringLiteral("/share/doc/kulomat/") + page);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QString help = QString::fromUtf8(file.readAll());
    QVERIFY2(help.startsWith(QStringLiteral("# Kulomat\n")), qPrintable(help.left(200)));
    // Compared with the lines of each paragraph joined, as Markdown reads them.
    QVERIFY2(help.simplified().contains(text) == present, qPrintable(text));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
