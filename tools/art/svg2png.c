/* Renders SVG files to PNG with SDL2_image's own SVG loader, so the art can be checked
 * with the same rasteriser the game uses. Usage: svg2png in.svg out.png [in out ...] */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>

int main(int argc, char **argv) {
    if (argc < 3 || argc % 2 == 0) {
        fprintf(stderr, "usage: %s in.svg out.png [in.svg out.png ...]\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *s = rw ? IMG_LoadSVG_RW(rw) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
            failed = 1;
            continue;
        }
        if (IMG_SavePNG(s, argv[i + 1]) != 0) {
            fprintf(stderr, "%s: %s\n", argv[i + 1], IMG_GetError());
            failed = 1;
        }
        SDL_FreeSurface(s);
    }
    return failed;
}
