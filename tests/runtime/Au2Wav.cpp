// Converts a Sun audio file with the studio's own converter and copies the WAVE
// file it made to the path given: tesk_au2wav IN.au OUT.wav
#include "common/audio/AudioPlayer.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tesk_au2wav IN.au OUT.wav\n");
        return 2;
    }
    tesk::AudioPlayer player;
    if (!player.convert(argv[1])) {
        std::fprintf(stderr, "not a Sun audio file: %s\n", argv[1]);
        return 1;
    }
    std::ifstream in(player.temporaryPath(), std::ios::binary);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return out ? 0 : 1;
}
