// The file dialogs' filter of a filter text as the language library keeps it ("name|pattern|...||"):
// the names, one filter each, as the Qt file dialog takes them.
#pragma once
#include <QString>
#include <QStringList>

#include <string>

inline QString AoeDialogFilter(const std::string& pairs)
{
    QStringList names;
    const QStringList parts = QString::fromStdString(pairs).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            names << parts[i];
    return names.isEmpty() ? QString::fromStdString(pairs) : names.join(";;");
}
