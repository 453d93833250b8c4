// Importing the therapist's own recordings from a folder of sound files of any kind, and exporting
// them for a colleague: one line per file, a kept file in the program's format, cut to the word and
// brought to the loudness of the built-in sounds; nothing kept is lost to a bad file or a failed write.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "content/OwnVoice.h"
#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"
#include "platform/WholeFile.h"
#include "recording/OwnVoiceStore.h"
#include "recording/WordVoice.h"
#include "support/Paths.h"
#include "support/SpokenWord.h"

namespace {

namespace fs = std::filesystem;
using testsupport::SpokenWord;
using testsupport::SpokenWordShape;

// The words of these tests; the catalogue's keys.
const WordSource kWords[] = {
    {"samochod", "samochód", GL_S | POS_NAGLOS, "_s,a,m,o,ch,ó,d,", "car"},
    {"sanki", "sanki", GL_S | POS_NAGLOS, "_s,a,n,k,i,", "sled"},
    {"sep", "sęp", GL_S | POS_NAGLOS, "_s,ę,p,", "bird"},
    {"siatka", "siatka", GL_SS | POS_NAGLOS, "_si,a,t,k,a,", "net"},
    {"siekiera", "siekiera", GL_SS | POS_NAGLOS, "_si,e,k,i,e,r,a,", "axe"},
    {"slon", "słoń", GL_S | POS_NAGLOS, "_s,ł,o,ń,", "elephant"},
    {"sum", "sum", GL_S | POS_NAGLOS, "_s,u,m,", "fish"},
    {"szachy", "szachy", GL_SZ | POS_NAGLOS, "_sz,a,ch,y,", "chess"},
};

// Writes mono samples as a sound file of the given kind, the same sound in every channel.
void WriteSound(const fs::path& path, int format, int rate, int channels, const std::vector<float>& mono) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> frames;
    for (float v : mono)
        for (int c = 0; c < channels; ++c) frames.push_back(v);
    EXPECT_EQ(sf_writef_float(file, frames.data(), static_cast<sf_count_t>(mono.size())), static_cast<sf_count_t>(mono.size()));
    sf_close(file);
}

std::vector<float> Word(int rate, double peak) {
    SpokenWordShape shape;
    shape.Rate = rate;
    shape.Peak = peak;
    return SpokenWord(shape);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class OwnVoiceFolder : public testing::Test {
protected:
    void SetUp() override { SetOwnVoiceDir(home_ / "Glos"); }
    void TearDown() override { SetOwnVoiceDir({}); }

    // The kept recording of a word, read back.
    static plat::WaveData Kept(const std::string& key) {
        plat::WaveData wave;
        EXPECT_TRUE(plat::LoadWaveFile(OwnVoicePath(key).string(), wave)) << key;
        return wave;
    }
    static std::vector<float> Samples(const plat::WaveData& wave) {
        std::vector<float> out(wave.Samples.size() / 2);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<int16_t>(wave.Samples[2 * i] | (wave.Samples[2 * i + 1] << 8)) / 32768.0f;
        return out;
    }

    testsupport::TempDir home_;
    testsupport::TempDir phone_;
};

TEST_F(OwnVoiceFolder, ImportsEveryKindOfSoundAndTellsWhyAFileWasSkipped) {
    const int wav = SF_FORMAT_WAV;
    WriteSound(phone_ / "samochod.wav", wav | SF_FORMAT_FLOAT, 44100, 2, Word(44100, 0.6));
    WriteSound(phone_ / "sanki.WAV", wav | SF_FORMAT_PCM_16, 8000, 1, Word(8000, 0.05));
    WriteSound(phone_ / "sep.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1, Word(48000, 0.3));
    WriteSound(phone_ / "siatka.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, Word(44100, 0.3));
    WriteSound(phone_ / "siekiera.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, Word(44100, 0.3));
    std::ofstream(phone_ / "slon.wav") << "To nie jest dźwięk, tylko notatka.\n";
    WriteSound(phone_ / "sum.wav", wav | SF_FORMAT_PCM_16, 22050, 1, std::vector<float>(22050 * 2, 0.0f));
    // Half a minute of talk is no single word.
    std::vector<float> talk;
    while (talk.size() < 30u * 16000) {
        const std::vector<float> w = Word(16000, 0.3);
        talk.insert(talk.end(), w.begin() + 6400, w.end() - 9000);
    }
    WriteSound(phone_ / "szachy.wav", wav | SF_FORMAT_PCM_16, 16000, 1, talk);
    WriteSound(phone_ / "zyrafa.wav", wav | SF_FORMAT_PCM_16, 22050, 1, Word(22050, 0.3));

    std::ostringstream out, err;
    EXPECT_EQ(ImportOwnVoices(phone_.Path(), kWords, out, err), 0) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 9u) << out.str();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"samochod.wav", "zaimportowano jako samochod"},
        {"sanki.WAV", "zaimportowano jako sanki"},
        {"sep.flac", "zaimportowano jako sep"},
        {"siatka.ogg", "zaimportowano jako siatka"},
        {"siekiera.mp3", "zaimportowano jako siekiera"},
        {"slon.wav", "pominięto – to nie jest plik dźwiękowy"},
        {"sum.wav", "pominięto – cisza, nie słychać słowa"},
        {"szachy.wav", "pominięto – za długie ("},
        {"zyrafa.wav", "pominięto – nieznane słowo \"zyrafa\""},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(expected[i].first + ": " + expected[i].second)) << lines[i];

    for (const char* key : {"samochod", "sanki", "sep", "siatka", "siekiera"}) {
        SCOPED_TRACE(key);
        const plat::WaveData wave = Kept(key);
        EXPECT_EQ(wave.Channels, 1);
        EXPECT_EQ(wave.SampleRate, 22050);
        EXPECT_EQ(wave.BitsPerSample, 16);
        // The 0.4 s and 0.6 s of room around the word are gone but for a short margin.
        EXPECT_GE(wave.DurationMs(), 650);
        EXPECT_LE(wave.DurationMs(), 900);
        // A shout and a whisper come out as loud as the built-in sounds, and never clip.
        const std::vector<float> samples = Samples(wave);
        EXPECT_NEAR(ActiveSpeechDb(samples), -16.0, 2.0);
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, 0.892f);
        EXPECT_TRUE(HasOwnVoice(key));
    }
    for (const char* key : {"slon", "sum", "szachy"}) EXPECT_FALSE(fs::exists(OwnVoicePath(key))) << key;
    EXPECT_EQ(WordSoundPath("sep"), OwnVoicePath("sep").string());
    EXPECT_EQ(WordSoundPath("slon"), "Data/Smd/slon.pw");
}

TEST_F(OwnVoiceFolder, AFolderWithNothingToImportEndsWithOne) {
    std::ofstream(phone_ / "notatki.txt") << "nic\n";
    std::ofstream(phone_ / "sep.wav") << "RIFF";
    std::ostringstream out, err;
    EXPECT_EQ(ImportOwnVoices(phone_.Path(), kWords, out, err), 1);
    EXPECT_EQ(Lines(out.str()).size(), 2u);
    EXPECT_EQ(ImportOwnVoices(phone_ / "brak", kWords, out, err), 1);
    EXPECT_NE(err.str().find("nie jest folderem"), std::string::npos);
}

// A damaged file, a silent one or a write that fails leaves the word's kept recording as it was.
TEST_F(OwnVoiceFolder, ABadFileOrAFailedWriteKeepsThePreviousRecording) {
    WriteSound(phone_ / "sep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Word(22050, 0.3));
    std::ostringstream out, err;
    ASSERT_EQ(ImportOwnVoices(phone_.Path(), kWords, out, err), 0);
    std::ifstream before(OwnVoicePath("sep"), std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    testsupport::TempDir second;
    std::ofstream(second / "sep.wav", std::ios::binary) << kept.substr(0, 30);  // cut inside its header
    EXPECT_EQ(ImportOwnVoices(second.Path(), kWords, out, err), 1);
    WriteSound(second / "sep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, std::vector<float>(22050, 0.0f));
    EXPECT_EQ(ImportOwnVoices(second.Path(), kWords, out, err), 1);
    // The temporary file of the write cannot be made (as on a full disk).
    WriteSound(second / "sep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Word(22050, 0.1));
    const fs::path blocker = plat::TemporaryPathFor(OwnVoicePath("sep"));
    fs::create_directory(blocker);
    std::ostringstream failed;
    EXPECT_EQ(ImportOwnVoices(second.Path(), kWords, failed, err), 1);
    EXPECT_NE(failed.str().find("sep.wav: pominięto – Nie można zapisać"), std::string::npos) << failed.str();
    std::string error;
    EXPECT_FALSE(KeepOwnVoice("sep", std::vector<int16_t>(1000, 100), &error));
    EXPECT_FALSE(error.empty());
    fs::remove(blocker);

    std::ifstream after(OwnVoicePath("sep"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), kept);
    // Nor does an empty take replace it.
    EXPECT_FALSE(KeepOwnVoice("sep", {}, &error));
    EXPECT_TRUE(HasOwnVoice("sep"));
}

// A recording damaged on disk is no own voice: the games say the built-in word instead.
TEST_F(OwnVoiceFolder, ADamagedKeptFileGivesTheBuiltInSound) {
    fs::create_directories(OwnVoiceDir());
    std::ofstream(OwnVoicePath("sum"), std::ios::binary) << "RIFF\x10\0\0\0WAVE";
    EXPECT_FALSE(HasOwnVoice("sum"));
    EXPECT_EQ(WordSoundPath("sum"), "Data/Smd/sum.pw");
    std::ofstream(OwnVoicePath("sum"), std::ios::binary).write(
        reinterpret_cast<const char*>(plat::RecordingWaveHeader(0).data()), 46);
    EXPECT_EQ(WordSoundPath("sum"), "Data/Smd/sum.pw");
    EXPECT_TRUE(RemoveOwnVoice("sum", nullptr));
    EXPECT_TRUE(RemoveOwnVoice("sum", nullptr));  // nothing left to remove is no failure
}

TEST_F(OwnVoiceFolder, ExportedRecordingsImportUnchangedOnAColleaguesMachine) {
    WriteSound(phone_ / "sep.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, Word(44100, 0.3));
    WriteSound(phone_ / "sanki.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Word(22050, 0.3));
    std::ostringstream out, err;
    ASSERT_EQ(ImportOwnVoices(phone_.Path(), kWords, out, err), 0);
    testsupport::TempDir share;
    std::ostringstream exported;
    EXPECT_EQ(ExportOwnVoices(share / "dla kolegi", kWords, exported, err), 0) << err.str();
    EXPECT_EQ(Lines(exported.str()).size(), 2u);
    const plat::WaveData mine = Kept("sep");

    testsupport::TempDir colleague;
    SetOwnVoiceDir(colleague / "Glos");
    std::ostringstream none;
    EXPECT_EQ(ExportOwnVoices(share / "pusto", kWords, none, err), 1);  // nothing of her own yet
    std::ostringstream imported;
    EXPECT_EQ(ImportOwnVoices(share / "dla kolegi", kWords, imported, err), 0);
    EXPECT_EQ(Lines(imported.str()).size(), 2u);
    // Already trimmed and levelled, it stays as it was within a sample's rounding.
    const plat::WaveData theirs = Kept("sep");
    EXPECT_NEAR(static_cast<double>(theirs.Samples.size()), static_cast<double>(mine.Samples.size()), 22050 * 0.02);
    EXPECT_NEAR(ActiveSpeechDb(Samples(theirs)), ActiveSpeechDb(Samples(mine)), 0.5);
}

}  // namespace
