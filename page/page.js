// The page around the game: it downloads it, covers it with a message when it must, and tells it when the player leaves.
'use strict';

const element = (id) => document.getElementById(id);

class Page {
    language = (navigator.language || 'en').split('-')[0].toLowerCase();
    /** The running game: `setHidden(isHidden)`, `inspect(objectName)` and `measure()`. */
    game = null;
    #texts = texts[this.language] || texts.en;
    #safeArea = getComputedStyle(element('safe-area'));
    #told = new Set();
    #isCovered = false;
    #isStopped = false;

    inset(edge) {
        return parseFloat(this.#safeArea.getPropertyValue('padding-' + edge)) || 0;
    }

    start(game) {
        this.game = game;
        this.#cover(this.#isCovered);
        document.addEventListener('visibilitychange', () => this.#updatePause());
        addEventListener('pageshow', () => this.#updatePause());
        addEventListener('pagehide', () => game.setHidden(true));
    }

    /** Shows a message, once, that the player may dismiss. */
    tell(message) {
        if (this.#isStopped || this.#told.has(message)) return;
        this.#told.add(message);
        this.#show(message, 'playOn', () => this.#cover(false));
    }

    /** Shows a message that only a reload takes away. */
    stop(message) {
        if (this.#isStopped) return;
        this.#isStopped = true;
        this.#show(message, 'reload', () => location.reload());
    }

    #show(message, button, onClick) {
        element('progress').hidden = true;
        element('message').textContent = this.#texts[message];
        Object.assign(element('button'), { hidden: false, textContent: this.#texts[button], onclick: onClick });
        this.#cover(true);
    }

    #cover(isCovered) {
        this.#isCovered = isCovered;
        element('cover').hidden = !isCovered;
        // The game may be in the middle of the frame that caused this.
        queueMicrotask(() => this.#updatePause());
    }

    #updatePause() {
        this.game?.setHidden(document.hidden || this.#isCovered);
    }
}

/** Downloads the files side by side, with one bar for them all. */
async function download(names) {
    const sizes = await (await fetch('sizes.json', { cache: 'no-cache' })).json();
    const progress = element('progress');
    progress.max = names.reduce((total, name) => total + sizes[name], 0);

    return Promise.all(names.map(async (name) => {
        const response = await fetch(name, { cache: 'no-cache' });
        if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
        const reader = response.body.getReader();
        const parts = [];
        for (let part; !(part = await reader.read()).done; progress.value += part.value.length) parts.push(part.value);
        return new Blob(parts);
    }));
}

function runScript(code) {
    return new Promise((onload, onerror) =>
        document.body.append(Object.assign(document.createElement('script'), { src: URL.createObjectURL(code), onload, onerror })));
}

function hasWebGl2() {
    const context = document.createElement('canvas').getContext('webgl2');
    context?.getExtension('WEBGL_lose_context')?.loseContext();
    return Boolean(context);
}

async function launch(page) {
    if (!hasWebGl2()) return page.stop('graphics');

    const files = await download(['tamberlo.wasm', 'assets.data', 'assets.js', 'tamberlo.js']).catch(console.error);
    if (!files) return page.stop('download');
    const [program, assets, ...scripts] = files;

    const pack = await assets.arrayBuffer();
    Module.getPreloadedPackage = () => pack;
    Module.wasmBinary = await program.arrayBuffer();
    for (const script of scripts) await runScript(new Blob([script], { type: 'text/javascript' }));
}

// Emscripten's scripts look for their settings under this name.
var Module = { page: new Page(), canvas: element('canvas'), onAbort: () => Module.page.stop('failed') };

// Only the game's own errors stop it: some browsers add scripts of theirs to every page.
addEventListener('error', (event) => /^(blob|wasm):/.test(event.filename) && Module.onAbort());
Module.canvas.addEventListener('webglcontextlost', () => Module.page.stop('contextLost'));
for (const event of ['contextmenu', 'gesturestart']) addEventListener(event, (e) => e.preventDefault());
// The game would swallow every key, the browser's own shortcuts too.
addEventListener('keydown', (event) => {
    const isForBrowser = event.ctrlKey || event.metaKey || /^F\d/.test(event.key) || !element('cover').hidden;
    if (isForBrowser) event.stopPropagation();
}, true);
// A browser lets sound start only when a finger lifts, and a phone call stops it again.
for (const event of ['touchend', 'mouseup', 'keydown']) addEventListener(event, () => Module.SDL2?.audioContext?.resume(), true);

launch(Module.page).catch((error) => {
    console.error(error);
    Module.onAbort();
});
