// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs a program of the system or of the build to its end and keeps what it
// printed: the one way the tests start a tool and wait for it.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProcessRun
{
    bool finished = false;   // ended by itself within the time given, not by a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ok() const { return finished && exitCode == 0; }
    QByteArray both() const { return out + err; }
};

// The test's own environment with the variables named in `removed` taken out
// and then those of `set`, each "NAME=value", set.
inline QProcessEnvironment EnvironmentWith(const QStringList &set, const QStringList &removed = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : removed)
        env.remove(name);
    for (const QString &variable : set)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return env;
}

// Runs program with arguments in env and waits up to timeoutMs for its end;
// a program still running then is killed and counts as not finished.
inline ProcessRun RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                             int timeoutMs = 60000)
{
    ProcessRun run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
