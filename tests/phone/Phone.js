// A browser on the built page, played with fingers. Every wait is for something that the game shows, never for a
// time: on a software renderer a frame may take a second.
const { execSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = path.join(__dirname, '../../build/phone');
const shots = path.join(__dirname, '../../build/phone-shots');
/** Milliseconds; it only ends a test that is stuck. */
const patience = 120_000;

/** Serves the site for the length of a test, as `./play --phone` does, and returns its address. */
async function serve(test) {
    const server = spawn('python3', [path.join(__dirname, '../../scripts/serve_phone.py'), site, '--address', '127.0.0.1',
        '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    test.after(() => server.kill());
    const [, port] = await new Promise((told, failed) => {
        server.stdout.once('data', (line) => told(/port (\d+)/.exec(line)));
        server.once('exit', failed);
    });
    return `http://127.0.0.1:${port}/`;
}

class Phone {
    /** What the console has reported as an error. */
    errors = [];
    /** The last request to each path of https://game.test. */
    requests = new Map();

    /**
     * Opens the page for the length of a test. `prepare` runs in it before its own scripts, and `answers` holds the
     * JSON that https://game.test gives for each path. `beforeOpening` gets the phone before the page is opened, to set
     * up what DevTools should emulate or watch. A `content` of HTML is shown in place of the game.
     */
    static async open(test, { prepare, answers = {}, beforeOpening, content, ...device } = {}) {
        const address = content === undefined && await serve(test);
        const browser = await chromium.launch({
            executablePath: execSync('command -v chromium').toString().trim(),
            args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
        });
        test.after(() => browser.close());

        const phone = new Phone();
        const page = (phone.page = await browser.newPage({
            viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, locale: 'en-US', ...device }));
        page.setDefaultTimeout(patience);
        page.on('console', (message) => message.type() === 'error' && phone.errors.push(message.text()));
        page.on('pageerror', (error) => phone.errors.push(String(error.stack)));
        phone.devtools = await page.context().newCDPSession(page);
        await page.route('https://game.test/**', (route) => {
            const { pathname } = new URL(route.request().url());
            phone.requests.set(pathname, route.request());
            return route.fulfill({ json: answers[pathname] ?? {}, headers: { 'Access-Control-Allow-Origin': '*' } });
        });
        if (prepare) await page.addInitScript(prepare);
        await beforeOpening?.(phone);
        await (address ? page.goto(address) : page.setContent(content));
        return phone;
    }

    /** Keeps each picture that the browser shows, with its time in seconds since 1970, from now on. */
    async watchPictures() {
        const pictures = [];
        this.devtools.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
            pictures.push({ time: metadata.timestamp, data });
            this.devtools.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
        });
        await this.devtools.send('Page.startScreencast', { format: 'png', maxWidth: 390, maxHeight: 844 });
        return pictures;
    }

    frames(count = 1) {
        return this.page.evaluate(async (left) => {
            while (left--) await new Promise(requestAnimationFrame);
        }, count);
    }

    /** Asks after every frame until the answer is truthy, and returns it. */
    async until(what, ask) {
        for (const end = Date.now() + patience; Date.now() < end; await this.frames()) {
            const answer = await ask();
            if (answer) return answer;
        }
        await this.shoot('stuck');
        throw new Error(`Waited in vain for ${what}. Console errors: ${this.errors.join('\n')}`);
    }

    /** The first active object of that name; "A/B" is a B somewhere below an A. Its `point` is on the page. */
    async find(names) {
        const [name, above = ''] = names.split('/').reverse();
        const found = await this.page.evaluate((name) => (Module.page.game?.inspect(name) ?? []).map((object) => ({
            ...object,
            point: object.center && { x: object.center[0] / devicePixelRatio, y: innerHeight - object.center[1] / devicePixelRatio },
        })), name);
        return found.find((object) => object.path.includes(above));
    }

    /** Where a button is, once nothing covers it and it has stopped sliding in. */
    async reach(names) {
        let last;
        return this.until(names, async () => {
            const before = last;
            const widget = await this.find(names);
            last = widget?.isReachable && widget.point;
            return last && before && Math.hypot(last.x - before.x, last.y - before.y) < 1 && last;
        });
    }

    /** Puts exactly these fingers on the screen. */
    async touch(type, ...points) {
        await this.devtools.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((point, id) => ({ ...point, id })) });
        await this.frames(2);
    }

    async tap(names) {
        await this.touch('touchStart', await this.reach(names));
        await this.touch('touchEnd');
    }

    async click(names) {
        const { x, y } = await this.reach(names);
        await this.page.mouse.click(x, y);
    }

    /** The text that covers the game. */
    message() {
        return this.page.locator('#message:visible').textContent();
    }

    async shoot(name) {
        await this.page.screenshot({ path: path.join(shots, `${name}.png`) });
    }

    /** Leaves a picture from `watchPictures` beside the screenshots. */
    static keep(name, picture) {
        fs.mkdirSync(shots, { recursive: true });
        fs.writeFileSync(path.join(shots, `${name}.png`), Buffer.from(picture.data, 'base64'));
    }
}

module.exports = { Phone, site };
