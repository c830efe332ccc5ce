#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rc {

// fontconfig maps the Chinese face names to a Latin font and takes the Chinese glyphs from a fallback that
// depends on the locale; explicit substitutions make the choice ours.
void MapFonts() {
  QFile file(":/font_aliases.json");
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonObject aliases = root.value("aliases").toObject();
  for (const QString& face : aliases.keys()) {
    QStringList fonts;
    for (const QJsonValue& v : aliases.value(face).toArray()) fonts << v.toString();
    QFont::removeSubstitutions(face);
    QFont::insertSubstitutions(face, fonts);
  }
  // Qt's default size differs between versions and platforms: the program's is a pixel height.
  const QJsonObject app = root.value("applicationFont").toObject();
  if (!app.isEmpty()) {
    QFont font(app.value("face").toString());
    font.setPixelSize(app.value("pixelHeight").toInt(12));
    QApplication::setFont(font);
  }
}

}  // namespace rc
