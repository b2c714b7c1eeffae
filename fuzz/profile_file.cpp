#include "fuzztarget.h"

#include "profilefile.h"

// The INI reader under every profile file: templates, packages, custom ID-photo
// sizes, user settings and the SD card's settings.
FUZZ_TARGET(profile_file)
{
    const QByteArray input = fuzz::bytes(data, size);
    // The value to write: the input's last line, which the fuzzer varies freely.
    const QByteArray lastLine = input.mid(input.lastIndexOf('\n') + 1).left(300);
    for (const auto encoding : { ProfileFile::Encoding::Ansi, ProfileFile::Encoding::Utf8 }) {
        ProfileFile profile = ProfileFile::fromBytes(input, encoding);
        fuzz::check(profile.toBytes() == input, "a profile read and not changed keeps every byte");
        const QStringList sections = profile.sectionNames();
        for (const QString &section : sections) {
            profile.readString(section, u"name");
            profile.readInt(section, u"object", 0);
        }

        const QString section = sections.isEmpty() ? QStringLiteral("fuzz") : sections.first();
        const QString value = profile.encoding() == ProfileFile::Encoding::Utf8
            ? QString::fromUtf8(lastLine)
            : QString::fromLatin1(lastLine);
        if (!profile.writeString(section, u"fuzzkey", value))
            continue;
        const std::optional<QString> expected = ProfileFile::readBack(value, profile.encoding());
        fuzz::check(expected.has_value(), "a value that was written has a read-back form");
        const ProfileFile again = ProfileFile::fromBytes(profile.toBytes(), profile.encoding());
        fuzz::check(again.readString(section, u"fuzzkey") == *expected,
            "a written value reads back as readBack() says");
    }
    return 0;
}
