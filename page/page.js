// The page around the game: it downloads it, covers it with a message when it must, and tells it when the player leaves.
'use strict';

const element = (id) => document.getElementById(id);

class Page {
    language = (navigator.language || 'en').split('-')[0].toLowerCase();
    /** The running game: `setHidden(isHidden)`, `openSound()`, `inspect(objectName)` and `measure()`. */
    game = null;
    #settleStarted;
    /** Settled once the game runs. */
    started = new Promise((settle) => (this.#settleStarted = settle));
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
        addEventListener('pagehide', () => {
            game.setHidden(true);
            Module.SDL2?.audioContext?.suspend();
        });
        this.#settleStarted();
    }

    /** The bar that the page shows while the game downloads and starts. */
    bar = null;

    /** `share` is that of the game's start that is done. */
    starting(share) {
        this.bar?.setStarted(share);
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
        // Asking for WebGL 2 costs a software renderer half a second, so it is asked only once something has failed.
        if (message === 'failed' && !hasWebGl2()) message = 'graphics';
        this.#isStopped = true;
        this.#show(message, 'reload', () => location.reload());
    }

    #show(message, button, onClick) {
        element('bar').hidden = true;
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

    /** A browser lets sound start only when a finger lifts, and a phone call stops it again. */
    resumeSound() {
        this.game?.openSound();
        if (!this.#isPaused()) Module.SDL2?.audioContext?.resume();
    }

    #isPaused() {
        return document.hidden || this.#isCovered;
    }

    #updatePause() {
        const isPaused = this.#isPaused();
        this.game?.setHidden(isPaused);
        // A paused page's sound would still take the battery's time, silent as it is.
        const sound = Module.SDL2?.audioContext;
        if (isPaused) sound?.suspend();
        else if (navigator.userActivation?.hasBeenActive ?? true) sound?.resume();
    }
}

function checked(response) {
    if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
    return response;
}

/**
 * One bar for every byte that the game starts on, as it comes, and then for each step of its start, which the game
 * tells. Once the bytes are all in, it shimmers while the game starts.
 */
class Bar {
    /** Of the bar's length: the steps of the start take the rest. */
    static #downloadShare = 0.7;
    #progress = element('progress');
    #bytes;

    constructor(total) {
        this.#bytes = total;
        this.#progress.max = total / Bar.#downloadShare;
    }

    async read(response) {
        const reader = checked(response).body.getReader();
        const parts = [];
        for (let part; !(part = await reader.read()).done; this.advance(part.value.length)) parts.push(part.value);
        return new Blob(parts);
    }

    advance(bytes) {
        this.#progress.value += bytes;
    }

    setStarting() {
        element('bar').classList.add('starting');
    }

    /** `share` is that of the start's steps that are done. */
    setStarted(share) {
        this.#progress.value = this.#bytes + (this.#progress.max - this.#bytes) * share;
    }
}

/** Milliseconds of writing files between two frames, so that the game goes on while a slow phone writes them. */
const unpackingSlice = 30;

/**
 * Writes what the build packed, a little-endian length, an index of [path, size] as JSON, then the files one after
 * another, a slice of them to each frame.
 */
async function unpack(pack, folder) {
    const indexSize = new DataView(pack).getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(new Uint8Array(pack, 4, indexSize)));
    let offset = 4 + indexSize;
    // Making a folder that is there already costs a slow phone the time that writing a file does.
    const folders = new Set();
    for (let next = 0, sliceEnd = performance.now() + unpackingSlice; next < index.length; ) {
        const [path, size] = index[next++];
        const file = `${folder}/${path}`;
        const parent = file.slice(0, file.lastIndexOf('/'));
        if (!folders.has(parent)) FS.mkdirTree(parent);
        folders.add(parent);
        FS.writeFile(file, new Uint8Array(pack, offset, size), { canOwn: true });
        offset += size;
        if (performance.now() < sliceEnd || next === index.length) continue;
        await new Promise(requestAnimationFrame);
        sliceEnd = performance.now() + unpackingSlice;
    }
}

/** Compiles the program as its bytes come in, where the server says what they are. */
async function compile(response, bar) {
    const isWasm = /^application\/wasm\b/.test(response.headers.get('Content-Type'));
    if (!isWasm) return WebAssembly.compile(await (await bar.read(response)).arrayBuffer());
    const [program] = await Promise.all([WebAssembly.compileStreaming(response.clone()), bar.read(response)]);
    return program;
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

/** Keeps the saves to this tab while it is open: two tabs would each write back over what the other earned. */
function holdSaves() {
    if (!navigator.locks) return Promise.resolve(true);
    // A lock is held until the promise that its callback returns settles, which this one never does.
    return new Promise((held) => navigator.locks.request('tamberlo-saves', { ifAvailable: true },
        (lock) => (held(Boolean(lock)), lock && new Promise(() => {}))));
}

/**
 * Sound can start only once a finger lifts, so the sounds are fetched then, or once the started game leaves the page
 * idle: a download that shares a slow phone with the game's start slows it down more than the sounds are worth.
 */
function whenSoundsAreWanted(page) {
    return new Promise((want) => {
        for (const event of ['touchend', 'mouseup', 'keydown']) addEventListener(event, want, { once: true, capture: true });
        const whenIdle = window.requestIdleCallback ?? ((then) => setTimeout(then, 3000));
        page.started.then(() => whenIdle(want, { timeout: 5000 }));
    });
}

/**
 * Starts the game on the program and the assets that it starts on, which all come side by side. The sounds follow,
 * and the game plays each once it has come.
 */
async function launch(page) {
    if (!(await holdSaves())) return page.stop('running');
    const { program, script, assets, sounds } = JSON.parse(element('downloads').textContent);
    const bar = (page.bar = new Bar(program.size + script.size + assets.size));
    const compiled = fetch(program.name).then((response) => compile(response, bar));
    const code = fetch(script.name).then((response) => bar.read(response));
    const pack = fetch(assets.name).then((response) => bar.read(response)).then((blob) => blob.arrayBuffer());
    const downloaded = Promise.all([compiled, code, pack]);
    const soundPack = whenSoundsAreWanted(page).then(() => fetch(sounds.name))
        .then((response) => checked(response).arrayBuffer());
    // Its failure is told once the game runs.
    soundPack.catch(() => {});

    if (!('WebGL2RenderingContext' in window)) return page.stop('graphics');
    downloaded.then(() => bar.setStarting(), (error) => {
        console.error(error);
        page.stop('download');
    });

    Module.arrivingFiles = sounds.files;
    Module.instantiateWasm = (imports, receive) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((error) => downloaded.then(() => Module.onAbort(error), () => {}));
        return {};
    };
    // The game reads the files that it starts on from their pack, where they lie, rather than have a slow phone write
    // each of them out first.
    Module.preRun = [() => {
        addRunDependency('assets');
        pack.then((bytes) => {
            Module.assetPack = bytes;
            removeRunDependency('assets');
        }, (error) => downloaded.then(() => Module.onAbort(error), () => {}));
    }];
    // The script is small and comes first, so it is ready to go while the program is still on its way. A failed
    // download has been told above.
    const scriptCode = await code.catch(() => null);
    if (!scriptCode) return;
    await runScript(new Blob([scriptCode], { type: 'text/javascript' }));
    // A finger may have fetched them before the game had its memory.
    page.started.then(() => soundPack).then((bytes) => unpack(bytes, '/assets'), (error) => {
        console.error(error);
        page.tell('sounds');
    });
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
for (const event of ['touchend', 'mouseup', 'keydown']) addEventListener(event, () => Module.page.resumeSound(), true);

launch(Module.page).catch((error) => {
    console.error(error);
    Module.onAbort();
});
