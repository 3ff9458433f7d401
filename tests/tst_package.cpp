// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the Debian package as `make package` does, into a temporary
// directory, and reads it back with dpkg-deb, without installing it: the file
// name, the control fields (Depends computed from the programs), the exact
// list of files with their owners and modes, and the unpacked tree: stripped
// and hardened programs that run, their debugging information in the -dbgsym
// package, a desktop entry that starts the packaged game, the copyright, the
// change log and the documents as Debian wants them, the licence in the
// AppStream metadata. Lintian, Debian's package checker, finds nothing to
// complain about.

#include "processrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

// Runs a tool in the C locale, so that its output does not depend on the
// caller's language. A make that runs the tests hands its job server down
// in MAKEFLAGS; the package build is a make of its own, so that goes.
ProcessRun RunTool(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    return RunProcess(program, arguments,
                      EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8")},
                                      {QStringLiteral("MAKEFLAGS"), QStringLiteral("MFLAGS"), QStringLiteral("MAKELEVEL")}),
                      timeoutMs);
}

// The files of the package, each with the mode dpkg-deb -c shows.
struct PackagedFile
{
    const char *path;
    const char *mode;
};
const PackagedFile kFiles[] = {
    {"./usr/games/kulomat", "-rwxr-xr-x"},
    {"./usr/games/kulomat-odds", "-rwxr-xr-x"},
    {"./usr/share/applications/com.example.kulomat.desktop", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/changelog.Debian.gz", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/copyright", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/README.cs.md.gz", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/README.md.gz", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/128x128/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/256x256/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/32x32/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/48x48/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/64x64/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/man/cs/man6/kulomat-odds.6.gz", "-rw-r--r--"},
    {"./usr/share/man/cs/man6/kulomat.6.gz", "-rw-r--r--"},
    {"./usr/share/man/man6/kulomat-odds.6.gz", "-rw-r--r--"},
    {"./usr/share/man/man6/kulomat.6.gz", "-rw-r--r--"},
    {"./usr/share/metainfo/com.example.kulomat.metainfo.xml", "-rw-r--r--"},
};

// The paragraphs of a file of Debian's control format (debian/control):
// field -> value, comment lines left out, continuation lines joined by a
// newline, with their leading blank.
QList<QMap<QString, QString>> ControlParagraphs(const QString &path)
{
    QList<QMap<QString, QString>> paragraphs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return paragraphs;
    QMap<QString, QString> paragraph;
    QString last;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!paragraph.isEmpty())
                paragraphs << std::exchange(paragraph, {});
            continue;
        }
        if (line.startsWith(u' ') || line.startsWith(u'\t')) {
            paragraph[last] += u'\n' + line;
            continue;
        }
        last = line.section(u':', 0, 0);
        paragraph.insert(last, line.section(u':', 1).trimmed());
    }
    if (!paragraph.isEmpty())
        paragraphs << paragraph;
    return paragraphs;
}

// The version of the package, from the first line of debian/changelog:
// "kulomat (0.7-1) unstable; urgency=medium" -> "0.7-1".
QString ChangelogVersion()
{
    QFile file(QStringLiteral(KULOMAT_SOURCE_DIR "/debian/changelog"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    static const QRegularExpression first(QStringLiteral("^kulomat \\(([^)]+)\\) "));
    return first.match(QString::fromUtf8(file.readLine())).captured(1);
}

// The lines of dpkg-deb --contents of a package.
QStringList Contents(const QString &deb, QString *error)
{
    const ProcessRun contents = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--contents"), deb});
    if (!contents.ok())
        *error = QString::fromUtf8(contents.both());
    return QString::fromUtf8(contents.out).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedByPackageVersionAndArchitecture();
    void controlField_data();
    void controlField();
    void dependsComputedFromThePrograms();
    void dependsOnTheFontsOfTheLayoutAndOnNothingElse();
    void holdsExactlyTheseFilesOwnedByRoot();
    void directoriesAreOpenToAll();
    void programsStrippedAndRunning_data();
    void programsStrippedAndRunning();
    void programsHardened_data();
    void programsHardened();
    void desktopEntryStartsThePackagedGame();
    void compressedAsDebianWants_data();
    void compressedAsDebianWants();
    void copyrightIsMachineReadable();
    void changelogNamesThisVersion();
    void metainfoNamesTheLicence();
    void lintianFindsNoErrorOrWarning();

private:
    QTemporaryDir m_work;
    QString m_out;    // where the packages are written
    QString m_deb;
    QString m_root;   // the package unpacked
    QString m_arch;
    QString m_version;   // of debian/changelog, "0.7-1"
    QMap<QString, QString> m_control;
    QStringList m_listing;   // dpkg-deb -c, one line per member
};

void TestPackage::initTestCase()
{
    QVERIFY(m_work.isValid());
    for (const char *tool : {KULOMAT_MAKE, KULOMAT_DPKG, KULOMAT_DPKG_DEB, KULOMAT_FILE, KULOMAT_READELF})
        QVERIFY2(QFileInfo(QString::fromUtf8(tool)).isExecutable(),
                 "make, dpkg, dpkg-deb, file or readelf not found at configure time (make deps)");
    const ProcessRun arch = RunTool(QStringLiteral(KULOMAT_DPKG), {QStringLiteral("--print-architecture")});
    QVERIFY2(arch.ok(), arch.both().constData());
    m_arch = QString::fromUtf8(arch.out).trimmed();

    m_version = ChangelogVersion();
    QVERIFY2(!m_version.isEmpty(), "no version in the first line of debian/changelog");

    // `make package`, with the package build directory in the test's own.
    // A release build from nothing: minutes on a busy machine. Without the
    // tests of the package build (nocheck): this test run has them already.
    m_out = m_work.filePath(QStringLiteral("out"));
    const ProcessRun make = RunProcess(QStringLiteral(KULOMAT_MAKE),
                                       {QStringLiteral("-C"), QStringLiteral(KULOMAT_SOURCE_DIR),
                                        QStringLiteral("PKGBUILD=") + m_out, QStringLiteral("package")},
                                       EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("DEB_BUILD_OPTIONS=nocheck")},
                                                       {QStringLiteral("MAKEFLAGS"), QStringLiteral("MFLAGS"),
                                                        QStringLiteral("MAKELEVEL")}),
                                       KULOMAT_PACKAGE_TIMEOUT_MS);
    QVERIFY2(make.ok(), make.both().right(8000).constData());
    m_deb = QDir(m_out).filePath(QStringLiteral("kulomat_%1_%2.deb").arg(m_version, m_arch));
    QVERIFY2(QFileInfo(m_deb).isFile(), qPrintable(QDir(m_out).entryList(QDir::Files).join(u' ')));

    const ProcessRun fields = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--field"), m_deb});
    QVERIFY2(fields.ok(), fields.both().constData());
    QString last;
    for (const QString &line : QString::fromUtf8(fields.out).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u' ')) {
            m_control[last] += u'\n' + line;
            continue;
        }
        last = line.section(u':', 0, 0);
        m_control.insert(last, line.section(u':', 1).trimmed());
    }

    QString error;
    m_listing = Contents(m_deb, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    m_root = m_work.filePath(QStringLiteral("root"));
    const ProcessRun extract = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--extract"), m_deb, m_root});
    QVERIFY2(extract.ok(), extract.both().constData());
}

void TestPackage::namedByPackageVersionAndArchitecture()
{
    // The version of debian/changelog, the upstream version 0.7 as the
    // about box shows it ("Kulomat v. 0.7") and Debian's revision. Beside
    // the package, its debugging symbols, as dh_strip puts them apart, and
    // the source package: the upstream tarball without debian/, and
    // debian/ packed apart (3.0 (quilt)).
    QCOMPARE(m_version.section(u'-', 0, 0), QStringLiteral("0.7"));
    const QString upstream = m_version.section(u'-', 0, 0);
    QStringList debs = QDir(m_out).entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name);
    QCOMPARE(debs, QStringList({QStringLiteral("kulomat-dbgsym_%1_%2.deb").arg(m_version, m_arch),
                                QStringLiteral("kulomat_%1_%2.deb").arg(m_version, m_arch)}));
    QStringList sources = QDir(m_out).entryList({QStringLiteral("kulomat_*.tar.*"), QStringLiteral("*.dsc")},
                                                QDir::Files, QDir::Name);
    QCOMPARE(sources, QStringList({QStringLiteral("kulomat_%1.debian.tar.xz").arg(m_version),
                                   QStringLiteral("kulomat_%1.dsc").arg(m_version),
                                   QStringLiteral("kulomat_%1.orig.tar.xz").arg(upstream)}));
    const ProcessRun list = RunTool(QStringLiteral("tar"), {QStringLiteral("-t"), QStringLiteral("-f"),
                                                            QDir(m_out).filePath(sources.last())});
    QVERIFY2(list.ok(), list.both().constData());
    const QStringList members = QString::fromUtf8(list.out).split(u'\n', Qt::SkipEmptyParts);
    const QString top = QStringLiteral("kulomat-%1/").arg(upstream);
    QVERIFY2(members.contains(top + QStringLiteral("CMakeLists.txt")), qPrintable(members.join(u' ')));
    for (const QString &member : members) {
        QVERIFY2(member.startsWith(top) || member == top.chopped(1), qPrintable(member));
        QVERIFY2(!member.startsWith(top + QStringLiteral("debian/")), qPrintable(member));
        QVERIFY2(!member.startsWith(top + QStringLiteral("build")), qPrintable(member));
        QVERIFY2(!member.startsWith(top + QStringLiteral(".git/")), qPrintable(member));
    }
}

void TestPackage::controlField_data()
{
    // The fields as debian/control gives them, read from the file: those of
    // the binary package's paragraph, or else of the source paragraph, which
    // the binary package inherits. What dpkg-gencontrol writes must be what
    // the packager wrote; the version is that of debian/changelog.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    const QList<QMap<QString, QString>> control = ControlParagraphs(QStringLiteral(KULOMAT_SOURCE_DIR "/debian/control"));
    const QMap<QString, QString> source = control.value(0);
    QMap<QString, QString> binary;
    for (const auto &paragraph : control)
        if (paragraph.value(QStringLiteral("Package")) == QLatin1String("kulomat"))
            binary = paragraph;
    QTest::newRow("source paragraph") << "Source" << source.value(QStringLiteral("Source"));
    for (const char *name : {"Package", "Section", "Priority", "Maintainer", "Homepage", "Recommends"}) {
        const QString field = QLatin1String(name);
        QTest::newRow(name) << field << binary.value(field, source.value(field));
    }
    QTest::newRow("Version") << "Version" << ChangelogVersion();
    QTest::newRow("Description") << "Description" << binary.value(QStringLiteral("Description"));
}

void TestPackage::controlField()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    if (field == QLatin1String("Source")) {
        // The source paragraph names this package: debian/control was read.
        QCOMPARE(value, QStringLiteral("kulomat"));
        return;
    }
    QVERIFY2(!value.isEmpty(), qPrintable(field + QStringLiteral(" is not in debian/control")));
    QCOMPARE(m_control.value(field), value);
}

void TestPackage::dependsComputedFromThePrograms()
{
    QCOMPARE(m_control.value(QStringLiteral("Architecture")), m_arch);
    // A one-line synopsis, then a longer text.
    const QString description = m_control.value(QStringLiteral("Description"));
    QCOMPARE(description.section(u'\n', 0, 0), QStringLiteral("Czech lottery games with play money"));
    QVERIFY2(description.count(u'\n') >= 3, qPrintable(description));

    // dpkg-shlibdeps names the packages of the libraries the programs link,
    // each with the least version that has the symbols they use. Debian 13
    // renamed some of Qt's packages for its 64-bit time, libqt6core6t64.
    const QStringList depends = m_control.value(QStringLiteral("Depends")).split(QStringLiteral(", "));
    for (const char *package : {"libqt6widgets6(t64)?", "libqt6gui6(t64)?", "libqt6core6(t64)?", "libc6",
                                "libstdc\\+\\+6"}) {
        const QRegularExpression versioned(QStringLiteral("^%1 \\(>= [0-9][^)]*\\)$").arg(QLatin1String(package)));
        const qsizetype found = std::count_if(depends.cbegin(), depends.cend(), [&](const QString &entry) {
            return versioned.match(entry).hasMatch();
        });
        QVERIFY2(found == 1, qPrintable(QLatin1String(package) + QStringLiteral(" not once, with a version, in: ")
                                        + depends.join(QStringLiteral(", "))));
    }
}

void TestPackage::dependsOnTheFontsOfTheLayoutAndOnNothingElse()
{
    // The windows are laid out for Liberation Sans and Mono (Liberation 2)
    // and DejaVu Sans: with DejaVu alone, "Šťastných 10" on its button loses
    // its 0. Liberation 2 is fonts-liberation from 1:2.1 on (Debian 13) and
    // fonts-liberation2 before (Debian 12).
    const QStringList depends = m_control.value(QStringLiteral("Depends")).split(QStringLiteral(", "));
    const QStringList fonts{QStringLiteral("fonts-liberation (>= 1:2.1) | fonts-liberation2"),
                            QStringLiteral("fonts-dejavu-core")};
    for (const QString &font : fonts)
        QVERIFY2(depends.count(font) == 1, qPrintable(font + QStringLiteral(" not once in: ") + depends.join(u',')));

    // Everything else is what dpkg-shlibdeps finds: the package of a library
    // the programs link, each once, with the least version they need.
    static const QRegularExpression library(QStringLiteral("^lib\\S+ \\(>= [0-9][^)]*\\)$"));
    QStringList names;
    for (const QString &entry : depends) {
        names << entry.section(u' ', 0, 0);
        if (!fonts.contains(entry))
            QVERIFY2(library.match(entry).hasMatch(), qPrintable(entry));
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), depends.size());
}

void TestPackage::holdsExactlyTheseFilesOwnedByRoot()
{
    QStringList files;
    QStringList expected;
    for (const PackagedFile &file : kFiles)
        expected << QStringLiteral("%1 root/root %2").arg(QLatin1String(file.mode), QLatin1String(file.path));
    // "-rw-r--r-- root/root 1234 2026-01-01 00:00 ./usr/..."
    static const QRegularExpression member(QStringLiteral("^(\\S+) (\\S+) +\\d+ \\S+ \\S+ (\\S+)$"));
    for (const QString &line : std::as_const(m_listing)) {
        const QRegularExpressionMatch match = member.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        if (!match.captured(1).startsWith(u'd'))
            files << match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3);
    }
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void TestPackage::directoriesAreOpenToAll()
{
    int directories = 0;
    for (const QString &line : std::as_const(m_listing)) {
        if (!line.startsWith(u'd'))
            continue;
        ++directories;
        QVERIFY2(line.startsWith(QStringLiteral("drwxr-xr-x root/root ")), qPrintable(line));
    }
    // ./usr/games needs ./, ./usr and ./usr/games at least.
    QVERIFY(directories >= 3);
}

void TestPackage::programsStrippedAndRunning_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("game") << "kulomat";
    QTest::newRow("odds") << "kulomat-odds";
}

void TestPackage::programsStrippedAndRunning()
{
    QFETCH(QString, program);
    const QString path = m_root + QStringLiteral("/usr/games/") + program;
    const ProcessRun file = RunTool(QStringLiteral(KULOMAT_FILE), {QStringLiteral("-b"), path});
    QVERIFY2(file.ok(), file.both().constData());
    const QString kind = QString::fromUtf8(file.out).trimmed();
    QVERIFY2(kind.startsWith(QStringLiteral("ELF ")), qPrintable(kind));
    QVERIFY2(kind.endsWith(QStringLiteral(", stripped")), qPrintable(kind));

    // The debugging information is in the -dbgsym package, found by the
    // program's build ID: /usr/lib/debug/.build-id/<2 digits>/<the rest>.debug.
    const ProcessRun notes = RunTool(QStringLiteral(KULOMAT_READELF), {QStringLiteral("--notes"), path});
    QVERIFY2(notes.ok(), notes.both().constData());
    static const QRegularExpression buildIdRe(QStringLiteral("Build ID: ([0-9a-f]{2})([0-9a-f]+)"));
    const QRegularExpressionMatch buildId = buildIdRe.match(QString::fromUtf8(notes.out));
    QVERIFY2(buildId.hasMatch(), notes.out.constData());
    QString error;
    const QStringList debugFiles =
        Contents(QDir(m_out).filePath(QStringLiteral("kulomat-dbgsym_%1_%2.deb").arg(m_version, m_arch)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString debugFile =
        QStringLiteral(" ./usr/lib/debug/.build-id/%1/%2.debug").arg(buildId.captured(1), buildId.captured(2));
    QVERIFY2(std::any_of(debugFiles.cbegin(), debugFiles.cend(),
                         [&](const QString &line) { return line.endsWith(debugFile); }),
             qPrintable(debugFile + QStringLiteral(" not in:\n") + debugFiles.join(u'\n')));

    if (program == QLatin1String("kulomat-odds")) {
        // The stripped program still runs and tells the package's upstream
        // version.
        const ProcessRun version = RunTool(path, {QStringLiteral("--version")});
        QVERIFY2(version.ok(), version.both().constData());
        QCOMPARE(QString::fromUtf8(version.out).trimmed(),
                 QStringLiteral("kulomat-odds ") + m_version.section(u'-', 0, 0));
    }
}

void TestPackage::programsHardened_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("fortified");
    // kulomat-odds prints with the C library's fortified functions; the game
    // may call none of them.
    QTest::newRow("game") << "kulomat" << false;
    QTest::newRow("odds") << "kulomat-odds" << true;
}

void TestPackage::programsHardened()
{
    QFETCH(QString, program);
    QFETCH(bool, fortified);
    const QString path = m_root + QStringLiteral("/usr/games/") + program;
    const auto readelf = [&](const char *option) {
        const ProcessRun run = RunTool(QStringLiteral(KULOMAT_READELF), {QStringLiteral("-W"), QLatin1String(option), path});
        return run.ok() ? QString::fromUtf8(run.out) : QString();
    };
    // Position-independent, so that the program is loaded at a random place.
    static const QRegularExpression dyn(QStringLiteral("^\\s*Type:\\s+DYN "), QRegularExpression::MultilineOption);
    const QString header = readelf("--file-header");
    QVERIFY2(header.contains(dyn), qPrintable(header));
    // Relocations read-only after start (relro), all bound at start (now).
    const QString segments = readelf("--program-headers");
    QVERIFY2(segments.contains(QStringLiteral(" GNU_RELRO ")), qPrintable(segments));
    static const QRegularExpression bindNow(QStringLiteral("\\(FLAGS\\)\\s+BIND_NOW\\b"));
    const QString dynamic = readelf("--dynamic");
    QVERIFY2(dynamic.contains(bindNow), qPrintable(dynamic));
    // _FORTIFY_SOURCE: the calls whose buffer sizes the compiler knows go to
    // the checking variants, __printf_chk, __memcpy_chk and the like.
    if (fortified) {
        static const QRegularExpression checked(QStringLiteral("\\sUND __\\w+_chk@"));
        const QString symbols = readelf("--dyn-syms");
        QVERIFY2(symbols.contains(checked), qPrintable(symbols));
    }
}

void TestPackage::desktopEntryStartsThePackagedGame()
{
    QFile entry(m_root + QStringLiteral("/usr/share/applications/com.example.kulomat.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Exec=/usr/games/kulomat")), qPrintable(lines.join(u'\n')));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/games/kulomat")).isExecutable());
}

void TestPackage::compressedAsDebianWants_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("kulomat(6)") << "usr/share/man/man6/kulomat.6.gz";
    QTest::newRow("kulomat-odds(6)") << "usr/share/man/man6/kulomat-odds.6.gz";
    QTest::newRow("changelog") << "usr/share/doc/kulomat/changelog.Debian.gz";
    QTest::newRow("player's help") << "usr/share/doc/kulomat/README.md.gz";
    QTest::newRow("kulomat(6) in Czech") << "usr/share/man/cs/man6/kulomat.6.gz";
    QTest::newRow("kulomat-odds(6) in Czech") << "usr/share/man/cs/man6/kulomat-odds.6.gz";
    QTest::newRow("player's help in Czech") << "usr/share/doc/kulomat/README.cs.md.gz";
}

void TestPackage::compressedAsDebianWants()
{
    QFETCH(QString, path);
    QFile file(m_root + u'/' + path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray header = file.read(10);
    QCOMPARE(header.size(), 10);
    // A gzip member with deflate data (RFC 1952).
    QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08", 3));
    // gzip -n: no file name (FLG.FNAME, 0x08) and no time stamp, so the
    // bytes do not depend on when and where the file was compressed.
    QCOMPARE(header.at(3) & 0x08, 0);
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));
    // gzip -9: XFL 2, the slowest and best compression.
    QCOMPARE(int(header.at(8)), 2);
    QVERIFY(!QFileInfo::exists(m_root + u'/' + path.chopped(3)));
}

void TestPackage::copyrightIsMachineReadable()
{
    QFile file(m_root + QStringLiteral("/usr/share/doc/kulomat/copyright"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(!text.contains(QStringLiteral("All rights reserved")), qPrintable(text));
    // Paragraphs of fields, separated by blank lines; continuation lines
    // start with a blank, and a lone " ." stands for an empty line.
    const QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
    const auto fields = [](const QString &paragraph) {
        QMap<QString, QString> map;
        QString last;
        for (const QString &line : paragraph.split(u'\n')) {
            if (line.startsWith(u' ') && !last.isEmpty()) {
                map[last] += u'\n' + line.trimmed();
                continue;
            }
            const qsizetype colon = line.indexOf(u':');
            if (colon <= 0)
                return QMap<QString, QString>{};
            last = line.left(colon);
            map.insert(last, line.mid(colon + 1).trimmed());
        }
        return map;
    };
    // The header, then a Files paragraph for the whole source and one for
    // the AppStream metadata, then the text of each licence.
    QCOMPARE(paragraphs.size(), 5);
    const QMap<QString, QString> header = fields(paragraphs.at(0));
    QCOMPARE(header.value(QStringLiteral("Format")),
             QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    QCOMPARE(header.value(QStringLiteral("Upstream-Name")), QStringLiteral("Kulomat"));
    QCOMPARE(header.value(QStringLiteral("Upstream-Contact")), QStringLiteral("Kulomat developers <kulomat@example.com>"));

    const QMap<QString, QString> all = fields(paragraphs.at(1));
    QCOMPARE(all.value(QStringLiteral("Files")), QStringLiteral("*"));
    QCOMPARE(all.value(QStringLiteral("Copyright")), QStringLiteral("2026 The Kulomat developers"));
    QCOMPARE(all.value(QStringLiteral("License")), QStringLiteral("GPL-3+"));
    const QMap<QString, QString> metainfo = fields(paragraphs.at(2));
    QCOMPARE(metainfo.value(QStringLiteral("Files")), QStringLiteral("data/com.example.kulomat.metainfo.xml"));
    QCOMPARE(metainfo.value(QStringLiteral("License")), QStringLiteral("CC0-1.0"));

    // Each licence paragraph: the short name, the grant, and where a Debian
    // system keeps the full text, a file that has to exist.
    struct Licence
    {
        const char *name;
        const char *grant;
        const char *fullText;
    };
    const Licence licences[] = {
        {"GPL-3+",
         "either version 3 of the License, or\n(at your option) any later version.",
         "/usr/share/common-licenses/GPL-3"},
        {"CC0-1.0", "have waived all\ncopyright and related or neighboring rights",
         "/usr/share/common-licenses/CC0-1.0"},
    };
    for (int i = 0; i < 2; ++i) {
        const Licence &licence = licences[i];
        const QMap<QString, QString> paragraph = fields(paragraphs.at(3 + i));
        QCOMPARE(paragraph.size(), 1);
        const QString body = paragraph.value(QStringLiteral("License"));
        QCOMPARE(body.section(u'\n', 0, 0), QLatin1String(licence.name));
        QVERIFY2(body.contains(QLatin1String(licence.grant)), qPrintable(body));
        const QString reference = QStringLiteral("can be found in \"%1\".").arg(QLatin1String(licence.fullText));
        QVERIFY2(body.simplified().contains(reference), qPrintable(body));
        QVERIFY2(QFileInfo(QLatin1String(licence.fullText)).isFile(), licence.fullText);
    }
}

void TestPackage::changelogNamesThisVersion()
{
    const ProcessRun gunzip =
        RunTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), m_root + QStringLiteral("/usr/share/doc/kulomat/changelog.Debian.gz")});
    QVERIFY2(gunzip.ok(), gunzip.err.constData());
    const QStringList lines = QString::fromUtf8(gunzip.out).split(u'\n');
    // Debian's format: the first line names the package and its version,
    // the upstream version the about box shows, "Kulomat v. 0.7", and
    // Debian's revision; the entry ends with the maintainer and an RFC 5322
    // date, two blanks after the address.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("kulomat (%1) unstable; urgency=medium").arg(m_version));
    QVERIFY2(m_version.startsWith(QStringLiteral("0.7-")), qPrintable(m_version));
    static const QRegularExpression trailer(QStringLiteral(
        "^ -- Kulomat developers <kulomat@example.com>  [A-Z][a-z]{2}, \\d{1,2} [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"));
    QVERIFY2(lines.indexOf(trailer) > 1, qPrintable(lines.join(u'\n')));
}

void TestPackage::metainfoNamesTheLicence()
{
    QFile file(m_root + QStringLiteral("/usr/share/metainfo/com.example.kulomat.metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY2(xml.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")), qPrintable(xml));
    QVERIFY2(xml.contains(QStringLiteral("<metadata_license>CC0-1.0</metadata_license>")), qPrintable(xml));
}

void TestPackage::lintianFindsNoErrorOrWarning()
{
    const QString lintian = QStringLiteral(KULOMAT_LINTIAN);
    QVERIFY2(QFileInfo(lintian).isExecutable(), "lintian not found at configure time (make deps)");
    // The source package and the binary packages, through the .changes.
    // Pedantic, without user or system configuration and without overrides.
    // Run as root, lintian only adds a remark on its error channel. Errors
    // and warnings both fail its exit status; its output is checked as well,
    // one tag a line, so that a failure names the tag. One tag is left out,
    // as `make package` leaves it out: the first upload closes the package's
    // ITP bug, whose number is known only then.
    const QString changes = QDir(m_out).filePath(QStringLiteral("kulomat_%1_%2.changes").arg(m_version, m_arch));
    const ProcessRun run = RunTool(lintian,
                            {QStringLiteral("--pedantic"), QStringLiteral("--no-cfg"), QStringLiteral("--no-override"),
                             QStringLiteral("--suppress-tags"), QStringLiteral("initial-upload-closes-no-bugs"),
                             QStringLiteral("--fail-on"), QStringLiteral("error,warning"), changes},
                            240000);
    QVERIFY2(run.finished, "lintian did not finish");
    static const QRegularExpression tag(QStringLiteral("^[EW]: .*$"), QRegularExpression::MultilineOption);
    QStringList tags;
    for (auto it = tag.globalMatch(QString::fromUtf8(run.out)); it.hasNext();)
        tags << it.next().captured();
    QVERIFY2(tags.isEmpty(), qPrintable(tags.join(u'\n')));
    QVERIFY2(run.exitCode == 0, run.both().constData());
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
