// Installs the build into a temporary staging directory, as a package build
// does with DESTDIR, and checks the tree a desktop sees: the programs, the
// desktop entry and the icon in the hicolor theme.

#include "ui/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

private:
    QTemporaryDir m_destDir;
    QString m_prefix;   // the staged /usr
    QString m_desktopFile;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_destDir.isValid());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KULOMAT_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(KULOMAT_BUILD_DIR), QStringLiteral("--prefix"),
                   QStringLiteral("/usr")});
    QVERIFY2(install.waitForFinished(120000), "cmake --install did not finish");
    const QByteArray output = install.readAll();
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, output.constData());
    m_prefix = m_destDir.path() + QStringLiteral("/usr");
    m_desktopFile = m_prefix + QStringLiteral("/share/applications/kulomat.desktop");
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
    const QFileInfo program(m_prefix + QStringLiteral("/bin/") + name);
    QVERIFY2(program.isFile(), qPrintable(program.filePath()));
    QVERIFY(program.isExecutable());
    QVERIFY(program.size() > 0);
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
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {m_desktopFile});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray output = validate.readAll();
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0, output.constData());
    // Warnings and hints do not fail the validator; they fail here.
    QVERIFY2(output.trimmed().isEmpty(), output.constData());
}

void TestInstall::desktopEntryHasLauncherFields_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("type") << "Type" << "Application";
    QTest::newRow("name") << "Name" << "Kulomat";
    QTest::newRow("exec") << "Exec" << "kulomat";
    QTest::newRow("icon") << "Icon" << "kulomat";
    QTest::newRow("terminal") << "Terminal" << "false";
    QTest::newRow("window class") << "StartupWMClass" << "kulomat";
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
    QVERIFY(!program.isEmpty());
    QVERIFY2(QFileInfo(m_prefix + QStringLiteral("/bin/") + program).isExecutable(), qPrintable(program));

    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY(!icon.isEmpty());
    for (int size : {32, 48, 64, 128, 256}) {
        const QString path = m_prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
